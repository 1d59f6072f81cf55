/*
 * Fills a fixed-size dialog from three sources: a built-in JPEG decoded once per process, the
 * texture file found beside the vehicle file, and one value queried from the engine. The
 * constructor builds the static layout with the background, and ShowDocument then puts in the
 * texture and the text of a given document.
 */
#include "plugins/preview/FrmPreview.h"

#include "components/ACEImage.h"
#include "documents/EngDocument.h"
#include "model/Engine.h"
#include "model/SimValue.h"
#include "plugins/preview/JpegImage.h"
#include "plugins/preview/PreviewBackground.h"
#include "plugins/preview/PreviewText.h"
#include "support/Strings.h"

#include <QKeyEvent>
#include <QLabel>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int DescriptionSimId = 849;
constexpr const char* TextureName = "loco.ace";

}  // namespace

// The static is decoded on the first call. If DecodeJpeg throws, it stays uninitialised and the
// next call tries again.
QImage PreviewBackground()
{
    static const QImage picture = DecodeJpeg(PreviewBackgroundJpeg, PreviewBackgroundJpegSize);
    return picture;
}

// The error_code overloads turn an unreadable or missing folder into an empty result instead of an
// exception.
std::string LocoTextureFile(const std::string& vehicleFileName)
{
    const fs::path folder = fs::path(vehicleFileName).parent_path();
    std::error_code error;
    const fs::path exact = folder / TextureName;
    if (fs::is_regular_file(exact, error))
        return exact.string();
    // A bare name such as "a.eng" has an empty parent path, which cannot be iterated, so "."
    // stands in for it.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        if (SameText(it->path().filename().string(), TextureName) && it->is_regular_file(error))
            return it->path().string();
    }
    return {};
}

TFrmPreview::TFrmPreview(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmPreview"));
    setWindowTitle(tr("Vorschau"));
    setFixedSize(800, 600);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // Siblings created later are stacked higher, so the background label has to come before the
    // texture and the text.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 800, 600);
    Image1->setPixmap(QPixmap::fromImage(PreviewBackground()));

    ACEImage2 = new TACEImage(this);
    ACEImage2->setObjectName(QStringLiteral("ACEImage2"));
    ACEImage2->setGeometry(54, 161, 462, 320);
    ACEImage2->SetProportional(true);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(528, 161, 214, 320);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);  // descriptions are not markup
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPixelSize(15);
    Label1->setFont(font);
}

TFrmPreview::~TFrmPreview() = default;

// The texture comes first, so an error thrown while loading it leaves the old text in place.
// Without a texture file the picture already shown is not touched.
void TFrmPreview::ShowDocument(const TEngDocument& document)
{
    const std::string texture = LocoTextureFile(document.GetFileName());
    if (!texture.empty())
        ACEImage2->LoadFromFile(texture);
    // Stays null without an engine or an assigned value, which DescriptionText turns into an empty
    // text.
    const TStrings* lines = nullptr;
    if (TEngine* engine = document.Engine())
        if (TSimValue* description = engine->QueryValue(DescriptionSimId); description && description->Assigned())
            lines = description->GetTextVal();
    const QString text = QString::fromStdString(DescriptionText(lines));
    Label1->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TFrmPreview::keyPressEvent(QKeyEvent* event) { FormKeyPress(event); }

void TFrmPreview::FormKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
