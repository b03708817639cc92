#include "brindlefen/pWire/cError.h"

#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/ContentFile.h"
#include "platform/base/Xml.h"

cError::cError(cMain& main, const QString& locale, Callback<> onLoaded) {
  const auto read = Weak([this](const XmlNode& root) {
    for (const XmlNode& module : root.Children("MODULE")) {
      for (const XmlNode& error : module.Children("ERROR")) {
        texts_[{module["@ID"].Text(), error["@ID"].Text()}] += error["TEXT"].Text();
      }
    }
  });
  LoadContentXml(main, "locales/" + locale + "/errors.xml", _(this, "Загружаем описание ошибок"), read,
                 std::move(onLoaded));
}

QString cError::GetErrorMsg(const QString& module, int code) const {
  const QString number = QString::number(static_cast<std::uint32_t>(code));
  const QString text = texts_.value({module, number});
  return _(this, "%0", {text.isEmpty() ? _(this, "неизвестная ошибка (модуль %0, код %1)", {module, number}) : text});
}
