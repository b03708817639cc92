// What the smithy and the grail take besides the shared catalogue: the blood that favours a kind of gem, and the
// pearl that a craft or a cut may cost.

#include "tools/content/Area.h"
#include "tools/content/art/Goods.h"
#include "tools/content/art/Marks.h"
#include "tools/content/art/Palette.h"
#include "tools/content/art/Skins.h"

namespace {

using namespace art;
using content::Output;

constexpr QSize ICON(44, 44);
constexpr auto MATERIAL = R"(SUB_ID="13" GROUP="1" MODEL="0" SLOTS="" BLOCKS="" STACK="t" ON="f" ACT="f")";

void Draw(Output& out) {
  const struct {
    int id;
    const char* mark;
    Rgb backdrop;
    int gold;
    content::Bilingual name;
    content::Bilingual text;
  } items[] = {
      {226,
       "🩸",
       BLOOD,
       500,
       {"Кровь дракона", "Dragon's blood"},
       {"Повышает шанс создать нужный камень.", "Favours the gem one wants to make."}},
      {227,
       "🦪",
       SKY,
       900,
       {"Жемчужина", "Pearl"},
       {"Ювелиры и создатели ценят её выше золота.", "Jewellers and creators prize it above gold."}},
  };
  for (const auto& item : items) {
    out.Picture(QString("items/%1.png").arg(item.id), Icon(ICON, Emoji(item.mark), item.backdrop));
    out.Records("items", QString(R"(<ITEM ID="%1" %2><PRICE><ITEM ID="31" COUNT="%3"/></PRICE></ITEM>)")
                             .arg(item.id)
                             .arg(MATERIAL)
                             .arg(item.gold));
    out.Text("item", item.id, item.name, item.text);
  }
}

const content::Area AREA(__FILE_NAME__, Draw);

}  // namespace
