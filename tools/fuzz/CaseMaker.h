#pragma once

#include <map>

#include "tools/scenario/Case.h"
#include "tools/scenario/Garbler.h"

namespace fuzz {

// Makes hostile cases out of the scenarios, which know the way to every screen and what its payloads look like.
class CaseMaker {
 public:
  CaseMaker(std::vector<scenario::Case> models, unsigned seed);

  // A case's form, without a name.
  Value Make();
  // One line for each module: its id, how many actions it has and which error codes are tried on it.
  QStringList Known() const;

 private:
  void Learn(TestClient& client, const Value& step);
  void LearnItems(const Value& items);
  void LearnErrorTable(TestClient& client, const QString& path);
  void LearnHandledErrors(TestClient& client);
  Value Noise();
  Value AnyAction();
  Value AnyError();
  Value AnyPoint();

  const std::vector<scenario::Case> models_;
  scenario::Dice dice_;
  bool isMarked_ = false;                             // the case in the making puts markup into every text
  std::vector<QString> modules_;                      // every registered one, with actions or without
  std::vector<std::pair<QString, QString>> actions_;  // every registered one: module and id
  std::map<std::pair<QString, QString>, std::vector<Value>> payloads_;
  std::vector<Value> items_;
  std::vector<std::pair<QString, int>> errors_;  // the codes that the scenarios, the error tables and the modules know
};

}  // namespace fuzz
