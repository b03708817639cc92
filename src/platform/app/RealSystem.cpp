/*
 * Describes the desktop to the program and carries out its requests through Qt, the window and the
 * session bus. The description is made once, in the constructor, with each override taking the
 * place of what Qt reports, so a later change of screen or language does not show in it. The state
 * of the window, the memory in use and the clipboard are asked for afresh on each call.
 */
#include "platform/app/RealSystem.h"

#include <unistd.h>

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include "platform/base/Guard.h"
#include "platform/display/Window.h"
#include "platform/storage/Files.h"
#include "platform/system/Memory.h"

namespace {

#ifdef QT_NO_DEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

Rect ToRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// A given size stands for both the whole and the visible screen. With neither a given size nor a
// primary screen, the fields keep their defaults.
void DescribeScreen(SystemInfo& info, const std::optional<Point>& givenSize) {
  if (givenSize) {
    info.screen = info.visibleScreen = {0, 0, givenSize->x, givenSize->y};
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    info.screen = ToRect(screen->geometry());
    info.visibleScreen = ToRect(screen->availableGeometry());
  }
}

void DescribeFolders(SystemInfo& info, const QString& dataFolder) {
  // With a data folder "play", storage becomes "play/storage" made absolute from the current
  // directory. Without one, Qt's AppDataLocation includes the application's name, so the name must
  // be set before this runs.
  const auto folder = [&](QStandardPaths::StandardLocation usual, const char* name) {
    if (dataFolder.isEmpty()) return QStandardPaths::writableLocation(usual);
    return QDir::cleanPath(QDir(dataFolder).absoluteFilePath(name));
  };
  info.programFolder = QCoreApplication::applicationDirPath();
  info.storageFolder = folder(QStandardPaths::AppDataLocation, "storage");
  info.documentsFolder = folder(QStandardPaths::DocumentsLocation, "documents");
}

SystemInfo Describe(const SystemOverrides& overrides) {
  SystemInfo info;
  info.runtimeVersion = (overrides.type.isEmpty() ? "LNX" : overrides.type) + u' ' + qVersion();
  info.runtimeType = "Desktop";
  info.isDebugBuild = IS_DEBUG_BUILD;
  info.osName = QSysInfo::prettyProductName();
  DescribeScreen(info, overrides.screen);

  const QLocale locale = QLocale::system();
  // The C locale names no real language, so English stands in; otherwise "ru_RU" is cut to "ru".
  info.language = locale.language() == QLocale::C ? "en" : locale.name().section(u'_', 0, 0);
  info.languages = locale.uiLanguages();

  DescribeFolders(info, overrides.dataFolder);
  info.ownAddress = overrides.ownAddress;
  if (info.ownAddress.isEmpty()) info.ownAddress = "app:/" + QCoreApplication::applicationName();
  // A default-constructed override that is no record leaves the parameters as SystemInfo has them.
  if (overrides.pageParameters.IsRecord()) info.pageParameters = overrides.pageParameters;
  return info;
}

}  // namespace

RealSystem::RealSystem(Window& window, const SystemOverrides& overrides)
    : window_(window), info_(Describe(overrides)) {}

double RealSystem::MemoryInUse() const { return static_cast<double>(ResidentBytes()); }

bool RealSystem::IsFullScreen() const { return window_.IsFullScreen(); }

void RealSystem::SetFullScreen(bool fullScreen) { window_.SetFullScreen(fullScreen); }

// The desktop honours the request for as long as the connection lasts.
void RealSystem::KeepAwake() {
  if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  const QString service = "org.freedesktop.ScreenSaver";
  QDBusMessage request = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
  request << QCoreApplication::applicationName() << QString("A game is running");
  // Sends without waiting for an answer, so a desktop that lacks this service does not hold up the
  // game.
  QDBusConnection::sessionBus().send(request);
}

// Queued, so that the caller's code finishes before the event loop handles the quit.
void RealSystem::Quit() { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }

// The dialog runs beside the event loop, so that the game goes on behind it.
void RealSystem::PickFile(const QString& filterName, const QStringList& patterns,
                          Callback<const PickedFile&> onPicked) {
  auto* dialog = new QFileDialog();
  // The dialog has no parent and nobody else keeps it, so it must delete itself on closing.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter(filterName + " (" + patterns.join(u' ') + u')');
  dialog->setWindowModality(Qt::ApplicationModal);
  // The handler runs after PickFile has returned, so it holds its own copy of onPicked. Cancelling
  // emits no fileSelected, and an unreadable file is only reported; in both cases onPicked is not
  // called.
  QObject::connect(dialog, &QFileDialog::fileSelected, [onPicked](const QString& path) {
    const auto bytes = files::Read(path);
    if (!bytes) return ReportError("cannot read " + path);
    Guarded([&] { onPicked({QFileInfo(path).fileName(), *bytes}); });
  });
  dialog->show();
}

void RealSystem::OpenInBrowser(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

QString RealSystem::ClipboardText() const { return QGuiApplication::clipboard()->text(); }

void RealSystem::SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
