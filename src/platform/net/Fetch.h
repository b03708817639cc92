#pragma once

#include "platform/net/Transfer.h"

// The bytes at a web address or at a local one ("file:", "app:", "app-storage:").
Ref<Transfer> Fetch(const QString& address, Transfer::Handlers handlers);

// Streams the address into the file, which is replaced only when all of it has arrived. onSuccess receives nothing.
Ref<Transfer> FetchToFile(const QString& address, const QString& path, Transfer::Handlers handlers);
