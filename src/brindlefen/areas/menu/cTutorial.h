#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Xml.h"

class cMain;
class cTutorialPanel;
class cWindow;

// The adviser: chooses a tip by the hero's level and screen, and owns the panel that shows it.
class cTutorial : public Object {
 public:
  struct Request {
    bool isUpdate = true;  // false leaves an adviser that has its tips as it is
    bool show = false;     // also when the adviser is switched off
  };

  explicit cTutorial(cMain& main) : main_(main) {}

  // Moves on to the hero's next tip, or removes an adviser that is switched off.
  void ShowTutorial();
  void ShowTutorial(const Request& request);
  void Show(bool show = false);
  void Hide();
  bool IsVisible() const;
  void Remove();

 private:
  void LoadXMLData();
  void MakeTutorial();
  void AskToClose();

  int HeroLevel() const;
  void SetTutorialsByLevel(int level);
  std::vector<XmlNode> EligibleTips() const;
  void SetHeroTutor();
  void SetRandomTutor();
  void SetUserTutor(int delta);
  // An empty tip says that there are none.
  void SetTutor(const XmlNode& tip);

  cMain& main_;
  XmlNode xmlData_;
  bool isLoading_ = false;
  bool isTipDue_ = false;  // once the file has arrived
  int removals_ = 0;       // a file that was asked for before the last one is void
  std::vector<XmlNode> tutorsByLevel_;
  Value currentTutorId_;
  WeakRef<cTutorialPanel> panel_;
  WeakRef<cWindow> closeQuestion_;
};
