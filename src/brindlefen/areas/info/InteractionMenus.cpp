/*
 * Assembles the menus that open on a hero's name or an inventory item, and the links that lead to
 * them. A hero's menu joins the player's actions, the moderation commands and the caller's extra
 * elements into one list. Every entry is created with a `need` flag, and MakeInteractionList later
 * drops those not needed. Actions run after these functions have returned, so they hold the hero's
 * name by value and reach the game's modules through `main`.
 */
#include "brindlefen/areas/account/cUser.h"
#include "brindlefen/areas/chat/cChat.h"
#include "brindlefen/areas/chat/cMessageBar.h"
#include "brindlefen/areas/chat/cPost.h"
#include "brindlefen/areas/hero/cHero.h"
#include "brindlefen/areas/info/InfoUi.h"
#include "brindlefen/areas/info/cHeroData.h"
#include "brindlefen/pControls/Placement.h"
#include "brindlefen/pUtils/Markup.h"

namespace {

using Elements = std::vector<HeroMenuOptions::Element>;

// The `sub_type` of attack branches whose title also names a fraction.
constexpr int FRACTION_ATTACK = 30;

// A chat command against a hero. Unless a row says otherwise, it is offered under `banIp` and to
// administrators alone.
struct Penalty {
  const char* label;
  const char* command;
  const char* fields;  // after the hero's name
  bool HeroMenuOptions::*isOffered = &HeroMenuOptions::banIp;
  bool isForModerators = false;
};

// The command line is built from the parts: "mute" for a hero called Oren becomes
// "//mute^Oren^600^". A row with empty `fields` ends with the name, as in "//stats^Oren".
constexpr Penalty PENALTIES[] = {{"Бан чата", "mute", "^600^", &HeroMenuOptions::banChat, true},
                                 {"Надеть Колодки", "stocks", "^1^", &HeroMenuOptions::banChat},
                                 {"Бан клиента", "signban", "^1^", &HeroMenuOptions::banChat},
                                 {"Бан игрока", "uidban", "^1^", &HeroMenuOptions::banChat},
                                 {"Бан IP-адресов", "ipban", "^"},
                                 {"Бан октета IP-адреса", "ipoctetban", "^3^"},
                                 {"Блок турниров", "blocktournaments", "^7^"},
                                 {"Блок Состязания", "blockmatches", "^7^"},
                                 {"Блок Тактики", "blocktactics", "^7^"},
                                 {"Блок Подарков", "blockgifts", "^7^"},
                                 {"Блок Писем", "blockmail", "^7^"},
                                 {"История наказаний", "phistory", "", &HeroMenuOptions::banIp, true},
                                 {"Данные героя", "ainfo", ""},
                                 {"Статистика клиента", "stats", ""},
                                 {"Родословная", "pedigree", ""}};

// Wraps an action in a question. The menu entry runs the outer callback, which only opens the
// confirmation; `send` is handed to that dialog.
Callback<> Invitation(cMain& main, const QString& name, const char* where, Callback<> send) {
  return main.Weak([&main, name, where, send] {
    ui::Confirm(main, _<cGameData>("Пригласить") + "\n" + markup::Plain(name) + "\n" + _<cGameData>(where) + "?", send);
  });
}

Elements PlayerEntries(cMain& main, const HeroMenuOptions& options) {
  auto& hero = main.Module<cHero>();
  auto& user = main.Module<cUser>();
  auto& chat = main.Module<cChat>();
  const QString name = options.name;
  // Entries that make no sense towards oneself, such as letters or the friends' list, depend on
  // this.
  const bool isAnother = name != hero.GetHeroName();
  const bool isCommon = hero.GetHeroType() == cHero::HERO_TYPE_COMMON;
  // Read once, when the menu is built, so that the label and the action below agree even if the
  // blacklist changes while the menu is open.
  const bool isMuted = chat.CheckHeroInBlackList(name);

  Elements entries;
  const auto add = [&](const char* label, bool need, Callback<> action) {
    entries.push_back({_<cGameData>(label), need, std::move(action)});
  };
  // Friends and foes use the same command and differ only in the list type `t`.
  const auto befriend = [&](int list) {
    return main.Weak([&user, name, list] { user.CommandSetSocial({{"h", name}, {"t", list}}); });
  };
  add("Написать в приват", options.writePrivate, main.Weak([&chat, name] { chat.AddPrivateNickname(name); }));
  add("Портрет", true, main.Weak([&user, name] { user.CommandGetHero({{"name", name}}); }));
  add("Информация о герое", true, main.Weak([&main, name] {
    main.Module<cHeroData>().CommandGetData({{"id", name}});
  }));
  add("Написать письмо", isAnother, main.Weak([&main, name] {
    main.Module<cMessageBar>().GetPost().ShowNewPostWindow({{"hname", name}});
  }));
  add("Подарить подарок", hero.GetHeroType() != cHero::HERO_TYPE_TACTIC,
      main.Weak([&main, name] { main.Module<cHeroData>().CommandGetGifts(name); }));
  add("Пригласить в партию", options.party && isCommon, Invitation(main, name, "в партию", main.Weak([&main, name] {
        main.Module<cHeroData>().CommandPartyInvite(name);
      })));
  // The caller must allow it, and the player's own hero must be of the common type and belong to a
  // clan, as a clan id of 0 means none.
  add("Пригласить в клан", options.clan && isCommon && hero.GetHeroClanId() != 0,
      Invitation(main, name, "в клан",
                 main.Weak([&main, name] { main.Module<cHeroData>().GetParts().clans.InviteToClan(name); })));
  add("Добавить в друзья", isAnother, befriend(cUser::SOCIAL_TYPE_WHITE));
  add("Добавить в недруги", isAnother, befriend(cUser::SOCIAL_TYPE_BLACK));
  add(isMuted ? "Из чёрного списка" : "В чёрный список", isAnother, main.Weak([&chat, &user, name, isMuted] {
    // The blacklist is changed first, and UpdateMutedList follows, so that it works from the new
    // state.
    isMuted ? chat.RemoveHeroFromBlackList(name) : chat.AddHeroToBlackList(name);
    user.UpdateMutedList();
  }));
  add("Пригласить в ученики", isAnother, Invitation(main, name, "в ученики", main.Weak([&main, name] {
        main.Module<cHeroData>().CommandMentoringInvite(name);
      })));
  return entries;
}

// These only type the command; the moderator edits and sends it.
void AddPenalties(Elements& entries, cMain& main, const HeroMenuOptions& options) {
  const int role = main.Module<cHero>().GetHeroChatRole();
  for (const Penalty& penalty : PENALTIES) {
    // Rows marked for moderators are open to any role above 0, the rest to the administrator role
    // only. This is the first of two conditions: the option that the row points to must be set as
    // well.
    const bool mayUse = penalty.isForModerators ? role > 0 : role == cHero::ROLE_ADMINISTRATOR;
    const auto type = [&main, line = QString("//") + penalty.command + "^" + options.name + penalty.fields] {
      // The chat may have no input field, and then the choice types nothing.
      if (const auto input = main.Module<cChat>().GetInputTextField()) input->SetText(line);
    };
    entries.push_back({_<cGameData>(penalty.label), mayUse && options.*penalty.isOffered, main.Weak(type)});
  }
}

}  // namespace

Ref<cControlBase> cGameData::MakeHeroInteractionMenu(const HeroMenuOptions& options) {
  Elements entries = PlayerEntries(main_, options);
  AddPenalties(entries, main_, options);
  // The caller's elements go last, below the standard actions and the commands.
  entries.insert(entries.end(), options.elements.begin(), options.elements.end());
  return info::MakeInteractionList(main_, markup::Plain(options.name), entries);
}

void cGameData::ShowHeroInteractionMenu(const QString& name) {
  // The previous menu is closed first, so that menus opened here do not pile up.
  if (interactionList_) interactionList_->Destroy();
  // The bare name is converted to HeroMenuOptions, so the other options keep their defaults.
  const auto menu = MakeHeroInteractionMenu(name);
  interactionList_ = menu;
  ui::ShowMenu(main_, menu);
}

Ref<cControlBase> cGameData::MakeInventoryItemInteractionMenu(
    const Markup& name, const std::vector<std::pair<QString, Callback<>>>& entries) {
  Elements elements;
  // Each entry's text is the name of an action, as the client translated it.
  for (const auto& [text, action] : entries) elements.push_back({Markup::Own(text), true, action});
  return info::MakeInteractionList(main_, name, elements, 5);
}

Ref<cTextF> cGameData::MakeHeroHref(const Markup& html, int textType, Color color) {
  const auto text = New<cTextF>({.type = static_cast<cTextF::Type>(textType),
                                 .text = html,
                                 .color = color,
                                 .align = Align::Center,
                                 .wordWrap = false,
                                 .fixedSize = true});
  // The link's target is used as the hero's name, so the links in `html` must carry names, not
  // ids.
  text->On(Event::LINK, Weak([this](Event& event) { ShowHeroInteractionMenu(event.text); }));
  return text;
}

Markup cGameData::MakeMonstersAttacksBranchTitle(const Value& branch) {
  const Markup title = NameOf("eventsubtype", branch["sub_type"]);
  // Only subtype 30 adds the name of the fraction from `fid`; other branches show the subtype's
  // title alone.
  return branch["sub_type"] == FRACTION_ATTACK ? title + " " + NameOf("fraction", branch["fid"]) : title;
}
