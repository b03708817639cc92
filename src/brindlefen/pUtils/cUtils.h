#pragma once

#include <QString>
#include <limits>

#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"
#include "platform/base/Value.h"
#include "platform/display/Filter.h"

class cMain;
class QDateTime;
class XmlNode;

// Helpers for all of the client: its setting, the server's clock, page openers, number texts and price maths.
class cUtils {
 public:
  static constexpr int SOCIAL_NETWORK_TYPE_UNDEFINED = 0, SOCIAL_NETWORK_TYPE_VKONTAKTE = 1;
  static constexpr int SOCIAL_NETWORK_TYPE_FACEBOOK = 2, SOCIAL_NETWORK_TYPE_GOOGLE_PLAY = 3;
  static constexpr double UNKNOWN = std::numeric_limits<double>::infinity();

  static void Init(cMain& main);
  static cMain& GetMain();
  static void SetSocialNetworkType(const Value& pageParameters);
  static int GetSocialNetworkType();
  // Inside a page of either social network.
  static bool IsInPage();
  static bool IsExecuteOnWindows();
  static Value GetPlayerInfo();

  // The sticky modifiers of mobile devices.
  static bool& ctrlKey();
  static bool& altKey();
  static bool& shiftKey();

  // Unix seconds. The first two pairs only store and read.
  static void SetServerTime(double time);
  static double GetServerTime();
  static void SetDifferenceServerTime(double difference);
  static double GetDifferenceServerTime();
  static double GetClientTime();
  static double GetServerNow() { return GetClientTime() + GetDifferenceServerTime(); }
  static bool IsSnow();
  static bool IsFirstApril();
  static int IsArmageddon_CLIENT();
  static bool IsClientDateBetween(const QDateTime& start, const QDateTime& finish);
  static int mt_rand(int min, int max);

  // The start-up label, with a percentage when both numbers are known.
  static void PreLoader(cMain& main, const QString& title = {}, double total = UNKNOWN, double loaded = UNKNOWN);
  static Filters GetNamedFilters();
  static Filters GetAddParamsFilters();
  // Writes the options' stored record through; true when it is on disk now.
  static bool UpdateLSO(const QString& name, const Value& store);

  static void ViewHero(cMain& main, const QString& name);
  static void ViewClan(cMain& main, const Value& id);
  static void ViewBattle(cMain& main, const Value& id, bool fs = true);
  static void OpenInnerDemo(cMain& main, const Value& params);
  // What watches a battle inside the client (an id, and whether from the first turn), and what plays the
  // demonstration battle; each does nothing until the feature that owns it has handed itself in.
  static void SetBattleViewer(Callback<const Value&, bool> watch);
  static void SetInnerDemo(Callback<const Value&> open);
  // What shows the start-up label's text, and what tells the player that the store refused a write; each does nothing
  // until the kit's part has been handed in at the start.
  static void SetPreLoaderView(Callback<cMain&, const QString&> show);
  static void SetStoreRefusedView(Callback<cMain&> show);
  // In the system's browser, which has its own title and bounds.
  static void OpenHTMLWindow(cMain& main, const QString& url, const QString& title = {}, const Rect& bounds = {});

  // "1`234`567.5", "1`234K", and back.
  static QString GetSeparatedText(double value = 0, int count = 3, const QString& separator = "`");
  static QString GetRankdeNumber(double value, double rank = 1000);
  static double RemoveSeparators(const QString& text);
  static QString RemoveEmptyLines(QString text);
  static QString RemoveBackslash(QString text);
  static double BinaryStringToDecimal(const QString& digits);
  static QString DecimalToBinaryString(double number, int length = 8, const QString& fill = "0");
  static QString FillStringToStart(const QString& text, int length, const QString& fill = "0");

  // The gold value of a PRICE element. Only resources have a weight; any other item weighs `otherWeight`.
  static double CalculateItemFullPrice(const XmlNode& price,
                                       double otherWeight = std::numeric_limits<double>::quiet_NaN());
  // Steps whose price grows by the ratio q: one step, several together, and the highest that a budget reaches.
  static double GetGeomValue(double price, double n, double q);
  static double GetGeomValues(double count, double price, double q);
  static double GetGeomMaxValue(double baseValue, double startCount, double coeff, double max);
};
