/*
 * Checks a JSON settings file and lays it over the built-in defaults. Load reads and parses the
 * file, then hands its entries one by one to Apply, which looks the name up in three tables of
 * member pointers and then tries the one numeric setting. Where the name is found decides which
 * check the value must pass. A fault travels back as a short phrase that Load completes with the
 * path and the name.
 */
#include "brindlefen/Settings.h"

#include "platform/base/PerRun.h"
#include "platform/base/Url.h"
#include "platform/base/Value.h"
#include "platform/storage/Files.h"

namespace {

// Ties a name in the file to the member it fills. A new address, text or list needs a member and a
// row in the fitting table; other kinds need a branch in Apply, as frameRate has.
template <class T>
struct Named {
  const char* name;
  T Settings::*member;
};

constexpr Named<QString> ROOTS[] = {
    {"siteAddress", &Settings::siteAddress},
    {"forumAddress", &Settings::forumAddress},
    {"pageSiteAddress", &Settings::pageSiteAddress},
    {"pageForumAddress", &Settings::pageForumAddress},
    {"translationsBackupAddress", &Settings::translationsBackupAddress},
};

constexpr Named<QString> TEXTS[] = {
    {"analyticsService", &Settings::analyticsService},
    {"analyticsPropertyId", &Settings::analyticsPropertyId},
    {"mainModuleKey", &Settings::mainModuleKey},
    {"miniGameKey", &Settings::miniGameKey},
    {"vkPageAddress", &Settings::vkPageAddress},
    {"facebookPageAddress", &Settings::facebookPageAddress},
    {"facebookAppId", &Settings::facebookAppId},
    {"facebookRestHost", &Settings::facebookRestHost},
    {"vkAuthHost", &Settings::vkAuthHost},
    {"vkClientId", &Settings::vkClientId},
    {"okAuthHost", &Settings::okAuthHost},
    {"okClientId", &Settings::okClientId},
    {"facebookAuthHost", &Settings::facebookAuthHost},
    {"facebookClientId", &Settings::facebookClientId},
    {"googleAuthHost", &Settings::googleAuthHost},
    {"googleClientId", &Settings::googleClientId},
};

constexpr Named<QStringList> LISTS[] = {
    {"siteHosts", &Settings::siteHosts},
    {"ownSiteHosts", &Settings::ownSiteHosts},
};

// Gives null for a name that is not in the table, which lets Apply try the tables one after
// another.
template <class T, std::size_t N>
T* Find(Settings& settings, const Named<T> (&table)[N], const QString& name) {
  for (const Named<T>& entry : table) {
    if (name == QLatin1String(entry.name)) return &(settings.*entry.member);
  }
  return nullptr;
}

// Gives what is wrong with the value, or nothing.
const char* Apply(Settings& settings, const QString& name, const Value& value) {
  if (QString* root = Find(settings, ROOTS, name)) {
    if (!IsWebAddress(value.Text())) return "must be an http or https address";
    *root = value.Text();
    if (!root->endsWith(u'/')) *root += u'/';
  } else if (QString* text = Find(settings, TEXTS, name)) {
    if (!value.IsText()) return "must be a text";
    *text = value.Text();
  } else if (QStringList* list = Find(settings, LISTS, name)) {
    if (!value.IsList() || !std::ranges::all_of(value.Items(), &Value::IsText)) return "must be a list of texts";
    // The file's list takes the place of the defaults instead of adding to them. An empty list
    // passes the check above and leaves no hosts.
    list->clear();
    for (const Value& item : value) *list << item.Text();
  } else if (name == "frameRate") {
    if (!value.IsNumber() || value.Int() < 1 || value.Int() > 120) return "must be a number from 1 to 120";
    settings.frameRate = value.Int();
  } else {
    return "is not a setting";
  }
  return nullptr;
}

}  // namespace

Settings& Settings::Get() { return PerRun<Settings>(); }

std::optional<QString> Settings::Load(const QString& path) {
  const auto bytes = files::Read(path);
  if (!bytes) return path + ": the settings file cannot be read";
  const auto values = Value::FromUtf8Json(*bytes);
  if (!values || !values->IsRecord()) return path + ": the settings file must hold one JSON object";
  for (const auto& [name, value] : values->Entries()) {
    // Stops at the first fault. Entries stored before it keep their new values.
    if (const char* fault = Apply(*this, name, value)) return path + ": \"" + name + "\" " + fault;
  }
  return {};
}
