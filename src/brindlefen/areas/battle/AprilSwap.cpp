#include "brindlefen/areas/battle/AprilSwap.h"

#include <QStringList>

#include "brindlefen/pUtils/cUtils.h"
#include "platform/base/Random.h"

namespace battle {
namespace {

// Adjacent literals join into one string, so a line inside a group must end in a space or two
// codes would fuse.
constexpr const char* UNIT_CODES[] = {
    // Small ones that fight hand to hand.
    "pike halb sword crus angel dwarf bdwarf tree utree grem garg ogarg sgolem igolem genie mgenie giant imp famil "
    "demon hdemon pit pitlord efreet efreets devil adevil skelet skeletw dead zombi wight wrait vamp vampl trogl "
    "itrogl harpy harpyh minot minotk goblin hgoblin ogr orgm gnol gnolm sfly dfly airelem earthelem fireelem ggolem "
    "dgolem pixi sprite psyelem magicelem magmaelem energyelem peas mummy rogue troll adevil_ny wervamp pumpkin_b "
    "pumpkin_s sbehe_ny",
    // Those that fill two cells.
    "grif rgrif caval champ aangel cent ccent pegas spegas unic wunic grdrag gldrag naga nagaq hhound cerber bknight "
    "dknight bndrag ghdrag mantic scorp rddrag bldrag rider raider roc thund behe abehe gorgon mgorgon basil gbasil "
    "wyv wyvm hydra chydra waterelem fireb phoenix azdrag crdrag frdrag rsdrag boar nomad abehe_ny aangel_evil "
    "chydra_wild hrdrag",
    // Small shooters.
    ("arch mark monk zealot elf gelf mgrem mage amage titan gog magog lich plich behol eye orc orcc cycl cyclk lizard "
     "lizardw stormelem ench sharp half titan_old cycl_ny byaga"),
    // Shooters that fill two cells.
    "medusa medusaq iceelem",
};

}  // namespace

QString ReplaceUnitCodeForJoke(const QString& code) {
  if (!cUtils::IsFirstApril()) return code;
  for (const QString codes : UNIT_CODES) {
    const QStringList group = codes.split(u' ');
    // The draw covers the whole group, so the code itself can come up again.
    if (group.contains(code)) return group[Random::Shared().Below(static_cast<int>(group.size()))];
  }
  // A code that is in no group keeps its own looks.
  return code;
}

}  // namespace battle
