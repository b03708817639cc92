#pragma once

#include "brindlefen/areas/menu/HelpTree.h"
#include "brindlefen/pWire/cModuleBase.h"

// The help window with its tree of topics, and the window for a single tip.
class cHelp : public cModuleBase {
 public:
  static constexpr auto ID = cMain::MODULE_ID_HELP;

  // Registers the links to a topic.
  cHelp(cMain& main, QString moduleId);

  void EnumerateActions() override;

  void ShowHelp(const QString& id = "index");
  void ActionTopic(const Value& params);

  // For the module's windows. The topics keep their open state from one window to the next.
  help::Topic& GetTree();
  // A link of the help's texts: its own kinds, and the info panels, which go to the router.
  void LinkHandler(const QString& target);
  // The address counts from the help folder.
  void LoadText(const QString& address, Callback<const QString&> onLoaded, Callback<> onError = {}) const;

 private:
  void ShowTopic(const QString& html);

  std::optional<help::Topic> tree_;
  WeakRef<Container> helpWindow_;
  WeakRef<Container> topic_;
};
