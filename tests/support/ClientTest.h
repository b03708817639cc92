#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tools/scenario/TestClient.h"

// For tests that need the whole client. It starts with the first call that needs it, so answers and files can be set
// up before; start-up then ends on a bare screen. A derived fixture may ask for another start.
class ClientTest : public testing::Test {
 protected:
  ClientTest() : ClientTest({.start = "boot"}) {}
  explicit ClientTest(TestClient::Options options) : client(std::move(options)) {}

  cMain& Main() { return client.Main(); }

  // The dialog layer's part of the display tree, where windows stand, without the numbers that objects are given as
  // they are made: two windows built alike give the same text.
  QString DialogLayerTree() {
    const QString tree = client.Tree().replace(QRegularExpression("object\\d+"), "object");
    const auto layer =
        QRegularExpression("\n( *)Container dialog .*?(?=\n\\1\\S|$)", QRegularExpression::DotMatchesEverythingOption)
            .match(tree);
    return layer.captured();
  }

  TestClient client;
};
