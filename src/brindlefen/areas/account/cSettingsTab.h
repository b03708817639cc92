/*
 * Declares a tab whose rows are bound to stored options through Option, with a list of refreshers
 * that brings the controls back in line after a reset.
 */
#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "platform/base/Value.h"

class cUser;

// The client's settings. Each control stores its option the moment it changes.
class cSettingsTab : public cControlBase {
 public:
  using WorksFor = cUser;

  cSettingsTab(cMain& main, Callback<> close, Callback<> onReset);

 private:
  // Names a place in the store and holds no value, so each Get reads afresh. The constructor is
  // implicit, which lets a bare key such as "isSound" stand for that key in "settings".
  struct Option {
    Option(const char* key, const char* branch = "settings") : key(key), branch(branch) {}

    Value Get() const;
    void Set(const Value& value) const;

    const char* key;
    const char* branch;
  };

  struct Choice {
    const char* label;
    Value value;
  };

  void AddRows();
  Ref<cControlBase> NewRow(double gap = 10);
  void AddCheckbox(Option option, const char* label, const Markup& info, Callback<bool> onChange = {});
  void AddGroup(Option option, const char* title, const Markup& info, const std::vector<Choice>& choices, int location,
                Callback<const Value&> onChange = {});
  void AddVolume();
  void AddMemoryLimit();
  Markup LocalContentInfo() const;
  void AddButtons(Callback<> close);
  void ResetToDefaults();

  Ref<cControlBase> rows_;
  // Empty until the first NewRow, which then starts at the top.
  Ref<cControlBase> lastRow_;
  std::vector<Callback<>> refreshers_;  // each shows what the store holds now
};
