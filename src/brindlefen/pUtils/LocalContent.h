#pragma once

#include <QString>

#include "platform/base/Callback.h"

class cMain;

// The player may keep the game's whole content on the device.
namespace local_content {

// Below the server root.
inline constexpr char ARCHIVE_PATH[] = "files/qvm_content.zip";

// The content folder's path, and its address with a closing "/", which serves as the images root.
QString Folder();
QString Root();

// The steps of the start-up queue, in their order. Each reads the player's choice, writes its own log lines and
// labels, handles its failures and calls `next` once.

// For mobile systems. A refusal switches local content off, so the other two steps then do nothing.
void AskStoragePermission(cMain& main, Callback<> next);
// Downloads and unpacks the archive, unless that has been done.
void InstallArchive(cMain& main, Callback<> next);
// Fetches the files that have changed. Without the server's stamp it stops the start and never calls `next`.
void Update(cMain& main, Callback<> next);

// Shared by the steps.

// Creates the content folder when it is missing.
void MakeFolder();
void UseAsImagesRoot(cMain& main);
// Whether a path, as files::Join gives it, is that of the program's main module, which needs a signature.
bool IsMainModule(const QString& path);

}  // namespace local_content
