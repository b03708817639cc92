#pragma once

#include "brindlefen/cMain.h"
#include "platform/base/Value.h"

// The social network's commands, which the server takes on the account's module with the page's identity; outside a
// page only the invitation is sent.
namespace social {

constexpr auto COMMAND_SN_INVITE = "SNInvite";
constexpr auto COMMAND_CURRENCY_TO_MONEY = "SNCurrencyToMoney";
constexpr auto COMMAND_GET_SOCIAL_NETWORK_ACCOUNT = "GetSNAccount";
constexpr auto COMMAND_SET_SOCIAL_NETWORK_ACCOUNT = "SetSNAccount";
constexpr auto COMMAND_GET_SOCIAL_NETWORK_PAY_LIST = "SNPayList";
constexpr auto COMMAND_CHANGE_SN_ACCOUNT1 = "SNChangeAccount1";
constexpr auto COMMAND_CHANGE_SN_ACCOUNT2 = "SNChangeAccount2";
constexpr auto COMMAND_CHANGE_SN_ACCOUNT3 = "SNChangeAccount3";

void CommandSocialNetworkInvite(cMain& main);
void CommandCurrencyToMoney(cMain& main, const Value& data);
void CommandGetSNAccount(cMain& main);
void CommandSetSNAccount(cMain& main, const Value& data);
void CommandSNPayList(cMain& main);
void SNChangeAccount1(cMain& main, const Value& data);
void SNChangeAccount2(cMain& main, const Value& data);
void SNChangeAccount3(cMain& main, const Value& data);

}  // namespace social
