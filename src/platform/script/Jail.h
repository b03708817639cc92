#pragma once

// What a mini-game's process may still do of the system once it has started: it keeps the descriptors it holds, its
// memory, its threads and its clocks, and loses the rest. It opens no file, makes no socket, starts no program or
// process, traces none and signals none but itself, even by way of a descriptor; it changes no other process's limits
// or scheduling and shares no memory or messages with another by key or name. It cannot regain what it gave up, nor
// hand the filter on loosened. The filter holds every thread of the process, those made before it too. A call that is
// refused fails with EPERM, a way round the filter (another system's calls, from any thread) ends the whole process.
namespace jail {

// Puts this process under the filter for good; false when the system has none, and then the process must not go on.
bool Lock();

}  // namespace jail
