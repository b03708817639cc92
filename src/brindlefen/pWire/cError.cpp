/*
 * Loads the locale's error texts on construction and looks them up by module and code. A pair with
 * no text, or a lookup before loading, falls back to the unknown-error message.
 */
#include "brindlefen/pWire/cError.h"

#include "brindlefen/pLocalization/Translate.h"
#include "brindlefen/pUtils/ContentFile.h"
#include "brindlefen/pUtils/cFileLoader.h"
#include "platform/base/Xml.h"

cError::cError(cMain& main, const QString& locale, Callback<> onLoaded) {
  const auto read = Weak([this](const XmlNode& root) {
    for (const XmlNode& module : root.Children("MODULE")) {
      for (const XmlNode& error : module.Children("ERROR")) {
        // Entries that repeat the same module and code are joined, not replaced.
        texts_[{module["@ID"].Text(), error["@ID"].Text()}] += error["TEXT"].Text();
      }
    }
  });
  LoadContentXml(main, ServerFile("locales/", locale, "/errors.xml"), _(this, "Загружаем описание ошибок"), read,
                 std::move(onLoaded));
}

namespace {

// Codes are looked up as unsigned 32-bit numbers, so -1 is sought as 4294967295.
QString CodeText(int code) { return QString::number(static_cast<std::uint32_t>(code)); }

}  // namespace

Markup cError::GetErrorMsg(const QString& module, int code) const {
  const QString text = texts_.value({module, CodeText(code)});
  return text.isEmpty() ? GetUnknownErrorMsg(module, code)
                        : _(this, "%0", {Markup::Own(text)});  // the error table is ours, in markup
}

Markup cError::GetUnknownErrorMsg(const QString& module, int code) {
  return _<cError>("%0", {_<cError>("неизвестная ошибка (модуль %0, код %1)",
                                    {Markup::Escaped(module), Markup::Escaped(CodeText(code))})});
}
