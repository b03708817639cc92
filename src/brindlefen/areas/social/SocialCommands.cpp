/*
 * Turns each request about the social network account, its currency or an invitation into one
 * command and hands it to cUser for sending. The functions keep no state and return nothing, so a
 * caller learns no result here.
 */
#include "brindlefen/areas/social/SocialCommands.h"

#include "brindlefen/areas/account/cUser.h"

namespace social {

// Goes out through SendCommand rather than SendSigned, and so puts the player's identity into the
// data itself.
void CommandSocialNetworkInvite(cMain& main) {
  cUser& account = main.Module<cUser>();
  account.SendCommand(COMMAND_SN_INVITE, {{"social", account.SocialIdentity()}});
}

void CommandCurrencyToMoney(cMain& main, const Value& data) {
  main.Module<cUser>().SendSigned(COMMAND_CURRENCY_TO_MONEY, data);
}

void CommandGetSNAccount(cMain& main) { main.Module<cUser>().SendSigned(COMMAND_GET_SOCIAL_NETWORK_ACCOUNT); }

void CommandSetSNAccount(cMain& main, const Value& data) {
  main.Module<cUser>().SendSigned(COMMAND_SET_SOCIAL_NETWORK_ACCOUNT, data);
}

void CommandSNPayList(cMain& main) { main.Module<cUser>().SendSigned(COMMAND_GET_SOCIAL_NETWORK_PAY_LIST); }

void SNChangeAccount1(cMain& main, const Value& data) {
  main.Module<cUser>().SendSigned(COMMAND_CHANGE_SN_ACCOUNT1, data);
}

void SNChangeAccount2(cMain& main, const Value& data) {
  main.Module<cUser>().SendSigned(COMMAND_CHANGE_SN_ACCOUNT2, data);
}

void SNChangeAccount3(cMain& main, const Value& data) {
  main.Module<cUser>().SendSigned(COMMAND_CHANGE_SN_ACCOUNT3, data);
}

}  // namespace social
