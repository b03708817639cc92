#pragma once

#include <gtest/gtest.h>

#include "tools/scenario/TestClient.h"

// For tests that need the whole client. It starts with the first call that needs it, so answers and files can be set
// up before; start-up then ends on a bare screen. A derived fixture may ask for another start.
class ClientTest : public testing::Test {
 protected:
  ClientTest() : ClientTest({.start = "boot"}) {}
  explicit ClientTest(TestClient::Options options) : client(std::move(options)) {}

  cMain& Main() { return client.Main(); }

  TestClient client;
};
