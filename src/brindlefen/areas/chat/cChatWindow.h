#pragma once

#include "brindlefen/pControls/cControlBase.h"

class cButton;
class cChat;
class cChatTab;
class cCheckbox;
class cList;
class cTextF;

// What the player sees of the chat: the private target and the channel, the input line, eight tabs and their tools.
class cChatWindow : public cControlBase {
 public:
  using WorksFor = cChat;

  cChatWindow(cMain& main, double width, double height);

  // Empty for an unknown id.
  Ref<cChatTab> GetTab(int id) const;
  void ClearTabs();
  const Ref<cTextF>& GetInput() const { return input_; }
  void SetPrivateTarget(const QString& name);
  void ResetChannel();

 private:
  void MakeTargetRow(double width);
  void MakeInputTextContainer(double width);
  void MakeTabs(const Rect& box);
  void MakeTools(double y, double width);
  void MakeOptionsWindow();

  cChat& Chat() const;
  cChatTab& CurrentTab() const;
  int CurrentChannel() const;
  void ChooseTab(int id);
  void ColorInput();
  void Send();

  Ref<cTextF> target_;
  Ref<cList> channels_;
  Ref<cTextF> input_;
  std::vector<Ref<cChatTab>> tabs_;
  Ref<cCheckbox> autoScroll_;
  Ref<cButton> options_;
  bool isEnterDown_ = false;  // pressed in the input line
};
