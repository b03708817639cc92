#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What differs from one deployment of the game to another. The settings file is a JSON object with any of these
// names; docs/settings.md describes them.
struct Settings {
  // The run's settings.
  static Settings& Get();

  // Lays the file over the present values. Gives one line that says what is wrong with it, or none.
  std::optional<QString> Load(const QString& path);

  // With their scheme and a closing "/". Inside a page the scheme follows that of the client's own address.
  QString siteAddress = "http://www.brindlefen.example/";
  QString forumAddress = "http://forum.brindlefen.example/";
  QString pageSiteAddress = "http://www.brindlefen.example/";
  QString pageForumAddress = "http://forum.brindlefen.example/";
  // Where the translations come from when the content server has none.
  QString translationsBackupAddress = "https://www.brindlefen.example/";
  // The site's host names, from which texts may load pictures.
  QStringList siteHosts = {"brindlefen.example", "www.brindlefen.example"};
  // The hosts whose addresses become links in the chat.
  QStringList ownSiteHosts = {"www.brindlefen.example", "brindlefen.example", "forum.brindlefen.example",
                              "wiki.brindlefen.example"};

  int frameRate = 24;

  QString analyticsService;
  QString analyticsPropertyId;

  // Ed25519 public keys in Base64; without one no such module is accepted.
  QString mainModuleKey;
  QString miniGameKey;

  QString vkPageAddress = "https://vk.example/brindlefen";
  QString facebookPageAddress = "https://facebook.example/brindlefen";
  QString facebookAppId;
  QString facebookRestHost = "api.facebook.com";

  // The authorisation providers: the host of the endpoint, and the game's identifier there.
  QString vkAuthHost = "oauth.vk.com";
  QString vkClientId;
  QString okAuthHost = "connect.ok.ru";
  QString okClientId;
  QString facebookAuthHost = "www.facebook.com";
  QString facebookClientId;
  QString googleAuthHost = "accounts.google.com";
  QString googleClientId;
};
