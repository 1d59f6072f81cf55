// ACE textures as pictures of the widget toolkit: a graphic that loads itself
// through the ACE codec into a QImage (transparent where the texture's mask
// says so), an image control that shows one, and a file dialog preset for them.
#pragma once

#include "panelkit_export.h"

#include "support/Bitmap.h"
#include "support/Exception.h"

#include <QtGlobal>
#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>

class QIODevice;

// The texts of the ACE picture format, shown through ACEText.
inline constexpr const char* SACEClipboard = QT_TRANSLATE_NOOP("TACEGraphic", "ACEGraphic: Clipboard-Operationen sind nicht erlaubt");
inline constexpr const char* SACEFileLoad = QT_TRANSLATE_NOOP("TACEGraphic", "ACEGraphic: Datei %1 kann nicht gelesen werden. [%2]");
inline constexpr const char* SACEStreamLoad = QT_TRANSLATE_NOOP("TACEGraphic", "ACEGraphic: Datei kann nicht gelesen werden.");
inline constexpr const char* SACESave = QT_TRANSLATE_NOOP("TACEGraphic", "ACEGraphic: Speichern ist nicht erlaubt");
inline constexpr const char* SACEFilter = QT_TRANSLATE_NOOP("TACEGraphic", "ACE-Grafikdateien (*.ace)|*.ace");
inline constexpr const char* SACEDescription = QT_TRANSLATE_NOOP("TACEGraphic", "ACE-Grafikdateien");

// One of the texts above in the user-interface language.
PANELKIT_EXPORT std::string ACEText(const char* text);

// Raised for every operation a picture cannot carry out.
class PANELKIT_EXPORT EInvalidGraphicOperation : public Exception {
public:
    explicit EInvalidGraphicOperation(const std::string& message);
    ~EInvalidGraphicOperation() override;
};

// The picture of one texture: a 32-bit image, with an alpha channel when the
// texture has a mask. Read-only: saving and the clipboard are refused.
class PANELKIT_EXPORT TACEGraphic {
public:
    TACEGraphic();
    ~TACEGraphic();

    // Both raise EInvalidGraphicOperation and leave the graphic unchanged on failure.
    void LoadFromFile(const std::string& fileName);
    // Only a memory stream (QBuffer) is accepted; its whole content is the texture.
    void LoadFromStream(QIODevice& stream);
    // Takes over a decoded 32-bit bitmap and its mask (null for none; a set
    // bit marks a transparent texel).
    void AssignHandles(std::unique_ptr<TBitmap> bitmap, std::unique_ptr<TBitmap> mask);

    [[noreturn]] void SaveToFile(const std::string& fileName) const;
    [[noreturn]] void SaveToStream(QIODevice& stream) const;
    [[noreturn]] void LoadFromClipboardFormat();
    [[noreturn]] void SaveToClipboardFormat() const;

    bool Empty() const { return FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Transparent() const { return FTransparent; }
    // Format_ARGB32 when transparent, else Format_RGB32.
    const QImage& Image() const { return FImage; }
    QPixmap Pixmap() const { return QPixmap::fromImage(FImage); }

private:
    QImage FImage;
    bool FTransparent = false;
};

// The image of a decoded texture: texels of a 32-bit bitmap, alpha 0 where the
// mask bit is set, 255 elsewhere. Without a mask the image is opaque (RGB32).
PANELKIT_EXPORT QImage ACEBitmapToImage(const TBitmap& bitmap, const TBitmap* mask);

// An image control showing a texture (or any picture set on it).
class PANELKIT_EXPORT TACEImage : public QWidget {
    Q_OBJECT
public:
    explicit TACEImage(QWidget* parent = nullptr);
    ~TACEImage() override;

    TACEGraphic& Picture() { return FPicture; }
    const TACEGraphic& Picture() const { return FPicture; }
    // Loads the texture into the picture and repaints.
    void LoadFromFile(const std::string& fileName);
    void Clear();

    // Shrinks a picture larger than the control to fit, keeping its aspect.
    bool Proportional() const { return FProportional; }
    void SetProportional(bool value);
    // Scales the picture to the control's size (keeping the aspect when Proportional).
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);

    // Where the picture is drawn in the control.
    QRect DestRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TACEGraphic FPicture;
    bool FProportional = false;
    bool FStretch = false;
    bool FCenter = false;
};

// A picture-open dialog for ACE textures.
class PANELKIT_EXPORT TOpenACEDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TOpenACEDialog(QWidget* parent = nullptr);
    ~TOpenACEDialog() override;
};
