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

 private:
  void Learn(TestClient& client, const Value& step);
  void LearnItems(const Value& items);
  void LearnErrorTable(TestClient& client, const QString& path);
  Value Noise();
  Value AnyAction();
  Value AnyError();
  Value AnyPoint();

  const std::vector<scenario::Case> models_;
  scenario::Dice dice_;
  std::vector<std::pair<QString, QString>> actions_;  // every registered one: module and id
  std::map<std::pair<QString, QString>, std::vector<Value>> payloads_;
  std::vector<Value> items_;
  std::vector<std::pair<QString, int>> errors_;  // the codes that the scenarios and the error table know, by module
};

}  // namespace fuzz
