#include "editor/app/GuiSetUp.h"

#include "editor/app/FontSetUp.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontDatabase>
#include <QImageReader>

// An image whose format Qt has to find out (the menu bar's own extension
// icon is the first) makes Qt load every image format plug-in and ask each
// one: the libraries' loading and binding take a millisecond or two. Asking
// once here, for bytes that no format reads, loads them all meanwhile; Qt
// hands the plug-ins to the main thread, and an image read that comes while
// they load waits for them under Qt's own lock.
//
// Qt's font list (every font fontconfig knows, with its styles) is built at
// the first text, a few million instructions. Qt's font database is
// thread-safe and shared by all threads: asking it for its families here,
// once fontconfig is ready, builds the list while the main window is made,
// and a first text that comes sooner waits for it under the database's lock.
TGuiSetUp::TGuiSetUp()
    : FWorker([] {
          QByteArray bytes(1, '\0');
          QBuffer buffer(&bytes);
          buffer.open(QIODevice::ReadOnly);
          QImageReader(&buffer).canRead();
          TFontSetUp::Wait();
          QFontDatabase::families();
      })
{
}

TGuiSetUp::~TGuiSetUp() { FWorker.join(); }
