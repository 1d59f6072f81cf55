/*
 * Reads a vehicle's wagon and engine sections from parser tokens into an object tree, and writes
 * that tree back as a complete file or as the original text with its changes worked in.
 * ReadContents resets the shared state, checks the text and walks the sections; ReadObject
 * recurses into nested blocks and hands single values to ReadValue. While it walks, tokens are
 * marked and their positions go into the source map, whose snapshot KeptText later needs. FReading
 * names the token stream being read, so the same code can serve the document's own file and
 * another one. Content that could not be read is counted, so that ConfirmSave can ask before a
 * save drops it.
 */
#include "documents/EngDocument.h"

#include "documents/KeepingWriter.h"
#include "format/CfgFile.h"
#include "format/EngParser.h"
#include "format/SaveBatch.h"
#include "format/SimFormat.h"
#include "format/SourceText.h"
#include "format/TextCfgFiles.h"
#include "model/Engine.h"
#include "model/Lights.h"
#include "model/OrtsParams.h"
#include "model/Wagon.h"
#include "support/DiskPath.h"
#include "support/Exception.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"
#include "support/Strings.h"
#include "support/Translate.h"
#include "support/Units.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// above 127 would be where char is signed.
std::string LowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The toolkit's text-to-boolean rule: a number (non-zero is true) or the words true and false.
bool TextToBool(const std::string& text, bool& value)
{
    const std::string lower = LowerAscii(text);
    if (lower == "true" || lower == "false") {
        value = lower == "true";
        return true;
    }
    if (text.empty())
        return false;
    // from_chars ignores the locale: files always use "." whatever the user's settings.
    double number = 0;
    // The number must use up the whole text: "0.5" gives true and "0" false, while "1x" or " 1" is
    // refused because characters are left over or the start is no digit. On refusal `value` keeps
    // what the caller put there.
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last)
        return false;
    value = number != 0;
    return true;
}

// Text made up of blanks and line breaks alone gives an empty string; without that check `last`
// would be npos too and the length below would be meaningless.
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The base constructor has run by the time FReading is set, so it starts on the base's parser and
// ReadingOwnFile holds from the beginning.
TEngDocument::TEngDocument(TDocManager& manager, const TDocTemplate& docTemplate, const std::string& fileName, bool isNew)
    : TDocument(manager, docTemplate, fileName, isNew), FWagon(std::make_unique<TWagon>()),
      FReading(Parser())
{
    // A new vehicle starts as a type the editor can show completely, so that
    // its type buttons and its pages agree from the first moment.
    if (isNew) {
        FWagon->SetType(wtEngine);
        Engine()->SetEngineType(etElectric);
    }
}

// Makes the engine part on first use, even through a const document. Callers that must not create
// one, such as the snapshot in ReadContents, look at FEngine directly and accept null.
TEngine* TEngDocument::Engine() const
{
    if (!FEngine) {
        FEngine = std::make_unique<TEngine>();
        // A wagon file's reading leaves the engine part unmade; made later,
        // it is recorded as made, which is how it would have been read.
        FSourceMap.AddRoot(FEngine.get());
    }
    return FEngine.get();
}

// For scratch documents that just lend their parser and ReadObject to ReadValuesFromText. No wagon
// is made here, so whatever works on FWagon, such as ReadContents or saving, must not be called on
// such a document.
TEngDocument::TEngDocument(TDocManager& manager, const TDocTemplate& docTemplate, TValueReader)
    : TDocument(manager, docTemplate, std::string(), false), FReading(Parser())
{
}

TEngDocument::~TEngDocument()
{
    // The engine is released before the wagon, whatever order the members are declared in.
    FEngine.reset();
    FWagon.reset();
}

std::unique_ptr<TDocument> TEngDocument::Create(TDocManager& manager, const TDocTemplate& docTemplate,
                                                const std::string& fileName, bool isNew)
{
    return std::make_unique<TEngDocument>(manager, docTemplate, fileName, isNew);
}

// ViewClass stays empty, so documents made from this template read and save without a window.
TDocTemplate TEngDocument::HeadlessTemplate()
{
    TDocTemplate result;
    result.DocumentClass = &TEngDocument::Create;
    result.ParserClass = [](const std::string& fileName, char c22, char c7, char c21) {
        return TEngParser::Create(fileName, static_cast<unsigned char>(c22), static_cast<unsigned char>(c7),
                                  static_cast<unsigned char>(c21));
    };
    result.C22 = '0';
    result.C21 = 'D';
    return result;
}

// The answer follows the wagon's current type, so it can change during reading and editing.
// ReadSections, DefaultSaveName and the writers ask again at the time they need it.
bool TEngDocument::IsEngineFile() const
{
    return FWagon->GetType() == wtEngine;
}

// The folder with a closing slash, ready to have a relative name appended: "a/b.eng" gives "a/".
// It is empty without a parser or when the file name has no folder.
std::string TEngDocument::GetRoot() const
{
    if (!Parser())
        return {};
    const fs::path folder = fs::path(GetFileName()).parent_path();
    return folder.empty() ? std::string() : folder.string() + "/";
}

void TEngDocument::ReadContents()
{
    TMSTSParser& parser = *Parser();
    // Spans, notes and include data belong to one reading; left in place, they would mix with
    // those of the new tokens when a document is read again.
    FSourceMap.Clear();
    FNotes.clear();
    FIncluded.clear();
    FIncludedFile.clear();
    FReplaced.clear();
    FOverriding = false;
    // The destructor does this work on every way out, including the exception from
    // ThrowMissingOpen. A reading that breaks off still leaves FReading on the document's own
    // parser, warnings under its own name and a snapshot of what was read so far.
    struct SnapshotOnExit {
        TEngDocument* document;
        ~SnapshotOnExit()
        {
            document->FReading = document->Parser();
            document->FReadingFile.clear();
            document->SetWarningFile(std::string(), std::string());
            // Remembering how every item was written is a copy of the whole
            // tree's text; a document that never keeps its text does without.
            if (!document->Template().OnlyRead)
                document->FSourceMap.TakeSnapshot({document->FWagon.get(), document->FEngine.get()});
        }
    } snapshot{this};
    // Both must be reset before CheckReadableText, which already adds to them.
    FUnreadErrors = 0;
    FUnreadRanges.clear();
    CheckReadableText();
    FReading = &parser;
    FReadingFile.clear();
    if (parser.IsIncludeFile())
        ReadIncludeFile(parser, GetFileName(), {});
    else
        ReadSections(parser);
    // About the tree as read in the end, in the document's own name.
    SetWarningFile(std::string(), std::string());
    WarnLightsWithoutStates();
}

void TEngDocument::WarnLightsWithoutStates()
{
    const TLights* lights = FWagon->Lights();
    for (int i = 0; lights && i < lights->GetCount(); ++i) {
        const TLight* light = lights->GetItem(i);
        if (light->States()->GetCount() > 0)
            continue;
        // The light's line in the file itself (one from an included file has none here).
        const TSourceSpan* span = FSourceMap.Find(light);
        Warning(Filled(QCoreApplication::translate("TEngDocument", "Světlo «%1» nemá žádný stav, simulátor ho neukáže."),
                       light->GetLightName()),
                false, span && span->nameToken ? TBaseParser::GetLineNum(span->nameToken) : 0);
    }
}

// False while FReading points at another file's tokens, whose positions mean nothing in this
// document's text.
bool TEngDocument::ReadingOwnFile() const { return FReading == Parser(); }

// Guards each Begin, End and AddValue on the source map; both ends of a span must ask it for the
// same node, or a span would be opened and not closed.
bool TEngDocument::MapsSpans(const TSimObjBase* node) const
{
    // A document that never keeps its text needs only the lines of its lights, for
    // the warning about a light without states.
    return ReadingOwnFile() && (!Template().OnlyRead || node->IsKind(nkLight));
}

// Gives up the whole reading, unlike the warnings elsewhere in this class: without the "(" it is
// unknown where the section's content begins.
void TEngDocument::ThrowMissingOpen()
{
    throw Exception(Filled(QCoreApplication::translate("TEngDocument", "[Chyba]  (Radek %1): «(» ocekavan, ale  «%2» naleyeno."),
                           FReading->GetCurrentLine(), NodeText(FReading->GetLookup())));
}

// Expects `token` to be the section's name, just taken, with the "(" still in the look-ahead.
// ReadObject then consumes everything up to the matching ")".
void TEngDocument::ReadSection(TSimObjBase* root, TTextNode* token)
{
    TMSTSParser& parser = *FReading;
    if (!IsOpenPar(parser.GetLookup()))
        ThrowMissingOpen();
    token->Include(naKeyword);
    TTextNode* open = parser.GetNextNode();
    if (MapsSpans(root))
        FSourceMap.Begin(root, token, open);
    // The wagon's own comments are looked at: its copyright lines travel in one.
    ReadObject(root, root == FWagon.get());
    // ReadObject also returns at the end of the file, where the current token need not be a ")".
    // Null then records the section as one without a closing token.
    if (MapsSpans(root))
        FSourceMap.End(root, IsClosePar(parser.GetCurrent()) ? parser.GetCurrent() : nullptr);
}

// The wagon section has to come first, because its type decides whether an engine section is
// expected after it.
void TEngDocument::ReadSections(TMSTSParser& parser)
{
    FReading = &parser;
    const int lastLine = TBaseParser::GetLineNum(parser.Last());
    TTextNode* token = parser.GetNextNode();
    if (!IsTextNodeOf(token, "wagon")) {
        const int line = parser.GetCurrentLine();
        // Nothing after this point is read, so the range runs from the offending token's line to
        // the last line. An empty file has no token and passes 0 and -1, which counts an error but
        // no lines.
        Unread(QCoreApplication::translate("TEngDocument", "Wagon-Sekce ocekavana. ").toStdString(), true, line,
               token ? line : 0, token ? lastLine : -1);
        return;
    }
    ReadSection(FWagon.get(), token);

    // The file states the number of lights itself; a difference is reported without a line, and
    // the lights found are kept.
    TLights* lights = FWagon->Lights();
    if (lights && lights->GetExpectedCount() != lights->GetCount())
        Warning(Filled(QCoreApplication::translate("TEngDocument", "%1 Svetel ocekavano, ale  %2 Svetel nalezeno. "),
                       lights->GetExpectedCount(), lights->GetCount()),
                false, 0);

    if (IsEngineFile()) {
        token = parser.GetNextNode();
        if (IsTextNodeOf(token, "engine")) {
            ReadSection(Engine(), token);
        } else {
            const int line = parser.GetCurrentLine();
            Unread(QCoreApplication::translate("TEngDocument", "Engine-Sekce ocekavana. ").toStdString(), true, line,
                   token ? line : 0, token ? lastLine : -1);
        }
    }

    token = parser.GetNextNode();
    if (token) {
        const int line = parser.GetCurrentLine();
        const std::string text = QCoreApplication::translate("TEngDocument", "Nalezena prebytecn\u00a0 hodnota.  ").toStdString();
        // A vehicle section out of place (an engine section in a wagon file, a
        // second wagon section) is content the model has no room for; other
        // text after the last section is the usual leftover of hand editing.
        if (IsTextNodeOf(token, "wagon") || IsTextNodeOf(token, "engine"))
            Unread(text, false, line, line, lastLine);
        else
            Warning(text, false, line);
        // Assigning, instead of Include, replaces whatever marks the leftover tokens had before.
        for (TTextNode* node = token; node; node = node->Next)
            node->Attributes = naUnused;
    }
}

// A warning that also counts as lost content for ConfirmSave. The lines `first` to `last` are
// inclusive; first > last means that no line is affected, while the error still counts.
void TEngDocument::Unread(const std::string& text, bool isError, int line, int first, int last)
{
    Warning(text, isError, line);
    ++FUnreadErrors;
    if (first <= last)
        FUnreadRanges.emplace_back(first, last);
}

// Counts each unread line once although ranges may overlap. With 5-10 and 8-12, the first adds 6
// lines and sets `covered` to 10; the second then starts at 11 and adds 2, giving 8. Sorting is
// what makes the single `covered` mark enough.
int TEngDocument::UnreadLines() const
{
    std::vector<std::pair<int, int>> ranges = FUnreadRanges;
    std::sort(ranges.begin(), ranges.end());
    int lines = 0;
    int covered = 0;  // the last line counted so far
    for (const auto& [first, last] : ranges) {
        const int from = std::max(first, covered + 1);
        if (last >= from)
            lines += last - from + 1;
        covered = std::max(covered, last);
    }
    return lines;
}

// The tokenizer stands U+FFFD in for what is no text (NUL, unpaired halves of
// UTF-16 pairs); saving would write the stand-in instead of the bytes.
void TEngDocument::CheckReadableText()
{
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    if (Parser()->AsciiOnly())
        return;
    int line = 1;
    int firstLine = 0;
    int characters = 0;
    for (const TTextNode* node = Parser()->First(); node; node = node->Next) {
        // Text tokens are not asked for their line; it is carried along from the last line break
        // passed.
        if (node->NodeType == ntCRLF) {
            line = node->Number;
            continue;
        }
        if (node->NodeType != ntText)
            continue;
        const std::string_view text = node->TextView();
        int found = 0;
        for (size_t at = text.find(Replacement); at != std::string_view::npos; at = text.find(Replacement, at + 3))
            ++found;
        if (found == 0)
            continue;
        if (characters == 0)
            firstLine = line;
        characters += found;
        if (FUnreadRanges.empty() || FUnreadRanges.back().second != line)
            FUnreadRanges.emplace_back(line, line);
    }
    if (characters == 0)
        return;
    Warning(Filled(QCoreApplication::translate("TEngDocument", "Nečitelný text: %1 znaků nelze přečíst."), characters), true,
            firstLine);
    // One error for the whole file, however many characters are damaged; the ranges above already
    // hold the lines.
    ++FUnreadErrors;
}

void TEngDocument::SkipGroup(TTextNode* open, uint8_t attribute)
{
    // Marks the group from its "(" to the matching ")" and leaves the reader after it.
    TMSTSParser& parser = *FReading;
    // In "( a ( b ) c )" the depth goes 1, 2, 1, 0, so the inner ")" does not end the group. If
    // the group is not closed, `node` ends as null and the walk below runs to the end of the
    // tokens.
    int depth = 0;
    TTextNode* node = open;
    for (; node; node = node->Next) {
        node->Include(static_cast<TNodeAttribute>(attribute));
        if (IsOpenPar(node))
            ++depth;
        else if (IsClosePar(node) && --depth == 0)
            break;
    }
    // Walk up to the closing ")" with comments visible, then take it with the
    // reader's own setting so that the look-ahead after it skips as usual.
    const bool skipComments = parser.SkipComments();
    parser.SetSkipComments(false);
    while (parser.GetLookup() && parser.GetLookup() != node)
        parser.GetNextNode();
    parser.SetSkipComments(skipComments);
    if (parser.GetLookup())
        parser.GetNextNode();
}

// Takes the text between a comment's opening and its end, trimmed, with line breaks kept as CR LF.
// After "#" the text starts at once; otherwise the keyword is passed over up to its "(".
std::string TEngDocument::CommentText(const TTextNode* first) const
{
    const TTextNode* node = first;
    if (!IsSymbolNodeOf(node, '#'))
        while (node && IsCommentNode(node) && !IsOpenPar(node))
            node = node->Next;
    std::string text;
    for (node = node ? node->Next : nullptr; node && IsCommentNode(node); node = node->Next) {
        // A ")" inside the comment has further comment tokens after it and stays in the text; the
        // one followed by something else is the comment's own end.
        if (IsClosePar(node) && !IsCommentNode(node->Next))
            break;
        if (node->NodeType == ntCRLF)
            text += "\r\n";
        else
            text += NodeText(node);
    }
    return Trim(text);
}

// The comment that saving writes first into the wagon section names the
// program that made the file and then holds the author's copyright lines.
void TEngDocument::ReadWatermark(TTextNode* first)
{
    static constexpr std::string_view Mark = "Created with ";
    const std::string comment = CommentText(first);
    // Takes one comment per document, and just from its own file: once WatermarkFirst is set,
    // later comments with the same beginning are left alone.
    if (!ReadingOwnFile() || FSourceMap.WatermarkFirst() || comment.compare(0, Mark.size(), Mark) != 0)
        return;
    TStrings all;
    all.SetText(comment);
    TStrings lines;
    for (int i = 1; i < all.Count(); ++i)
        lines.Add(Trim(all.Strings(i)));
    while (!lines.Empty() && lines.Strings(0).empty())
        lines.Delete(0);
    while (!lines.Empty() && lines.Strings(lines.Count() - 1).empty())
        lines.Delete(lines.Count() - 1);
    FWagon->SetCopyright(lines);
    TTextNode* last = first;
    while (last->Next && IsCommentNode(last->Next))
        last = last->Next;
    // Saving that keeps the text rewrites the comment only when the lines change.
    FSourceMap.SetWatermark(first, last, lines);
}

// Reads one block up to its ")", whose "(" the caller has already taken. Nested named blocks
// recurse, and other tokens are values addressed by position. In "X ( 1 Y ( 2 ) 3 )" the 1 has
// index 0 and the 3 has index 1, since the child does not advance X's count.
void TEngDocument::ReadObject(TSimObjBase* node, bool collectComments)
{
    TMSTSParser& parser = *FReading;
    int valueIndex = 0;
    // Comments found between lights wait here until the next light has been read and then go to
    // it.
    TStrings commentLines;
    parser.SetSkipComments(!collectComments);
    TLight* light = node->IsKind(nkLight) ? static_cast<TLight*>(node) : nullptr;
    const bool isLights = node->IsKind(nkLights);

    for (;;) {
        TTextNode* token = parser.GetNextNode();
        if (!token) {
            const int lastLine = TBaseParser::GetLineNum(parser.Last());
            // The warning carries no line, but the last line is recorded as unread. Enclosing
            // blocks that meet the same end report it too, and UnreadLines still counts that line
            // once.
            Unread(QCoreApplication::translate("TEngDocument", "Unerwartetes Dateiende.").toStdString(), true, 0, lastLine,
                   lastLine);
            return;
        }
        if (IsClosePar(token))
            return;
        // A "(" without a name before it opens no child, so the whole group is passed over as a
        // comment.
        if (IsOpenPar(token)) {
            const std::string text = (isLights || light) ? CommentText(token) : std::string();
            SkipGroup(token, naComment);
            if (isLights || light)
                commentLines.Add(text);
            continue;
        }
        if (IsCommentNode(token)) {
            if (isLights)
                commentLines.Add(CommentText(token));
            else if (light)
                light->AddComment(CommentText(token));
            else if (node == FWagon.get())
                ReadWatermark(token);
            parser.SkipComment();
            continue;
        }
        // A name opens a child just when it is not marked as a string and a "(" follows directly;
        // anything else falls through to ReadValue.
        if (IsTextNode(token) && !token->Has(naString) && IsOpenPar(parser.GetLookup())) {
            TTextNode* open = parser.GetNextNode();
            // The token's text up to its end or a NUL, as NodeText gives it, without a copy.
            TSimObjBase* child = node->QueryValueByName(std::string_view(token->Text));
            // With FOverriding set, a collection is emptied the first time it is met. FReplaced
            // remembers it, so a second block of the same collection adds to the new items instead
            // of deleting them.
            if (child) {
                token->Include(naKeyword);
                // A file that adds to another gives a collection's items anew.
                if (auto* collection = FOverriding && child->IsKind(nkCollection) ? static_cast<TSimObjCollection*>(child) : nullptr;
                    collection && FReplaced.insert(child).second)
                    while (collection->GetCount() > 0)
                        collection->Delete(0);
                if (MapsSpans(child))
                    FSourceMap.Begin(child, token, open);
                auto* childLight = child->IsKind(nkLight) ? static_cast<TLight*>(child) : nullptr;
                ReadObject(child, childLight || child->IsKind(nkLights));
                if (MapsSpans(child))
                    FSourceMap.End(child, IsClosePar(parser.GetCurrent()) ? parser.GetCurrent() : nullptr);
                // The child's ReadObject set the reader to its own comment handling, so this
                // block's setting has to be put back before the next token.
                parser.SetSkipComments(!collectComments);
                if (childLight) {
                    // A light's name is saved as the first comment inside its
                    // block: reading gives it back, the file's own names too.
                    if (childLight->Comments().Count() > 0)
                        childLight->SetLightName(childLight->Comments().Strings(0));
                    childLight->AddComments(commentLines);
                    commentLines.Clear();
                }
            } else if (FindOrtsParam(node->GetName(), NodeText(token))) {
                // Reached just for names the node itself does not know, so a child of the model
                // wins over a parameter of the same name.
                ReadOrtsParam(node, token, open);
            } else {
                Warning(Filled(QCoreApplication::translate("TEngDocument", "«%1» ist nicht zulässig innerhalb von «%2»."),
                               NodeText(token), node->GetName()),
                        true, parser.GetCurrentLine());
                token->Include(naErroneous);
                // Skipping the whole group keeps the reader in step: the next token is again one
                // of this block's own.
                SkipGroup(open, naErroneous);
            }
            continue;
        }
        ReadValue(node, token, valueIndex);
        // ReadValue may have consumed several tokens, so the end of the value is worked out from
        // the reader's position afterwards.
        if (MapsSpans(node))
            FSourceMap.AddValue(node, token, LastValueToken(token));
        // Counts refused values too. After a bad second value the third still goes into the third
        // place.
        ++valueIndex;
    }
}

// Works in three steps: find the place for the value, read the token into locals according to its
// type, then settle the unit and store. A value that cannot be read returns before the last step,
// so the object keeps what it had.
void TEngDocument::ReadValue(TSimObjBase* node, TTextNode* token, int valueIndex)
{
    TMSTSParser& parser = *FReading;
    TSimValue* value = node->GetItemValue(valueIndex);
    // The node's handler may make room for a value beyond those it has. If it reports success the
    // place is looked up again, and its message, if it gives one, is then a plain warning instead
    // of an error.
    if (!value && node->OnError()) {
        bool handled = false;
        std::string message;
        node->OnError()(valueIndex, handled, message);
        if (handled)
            value = node->GetItemValue(valueIndex);
        if (!message.empty())
            Warning(message, !handled, parser.GetCurrentLine());
    }
    if (!value) {
        token->Include(naErroneous);
        Warning(Filled(QCoreApplication::translate("TEngDocument", "%1: «)» ocekavan, ale  «%2» nalezen. "), node->GetName(), NodeText(token)),
                true, parser.GetCurrentLine());
        return;
    }

    // Taken now because reading a unit or a divided word moves the reader on, possibly to another
    // line.
    const int line = parser.GetCurrentLine();
    TConvType unit = 0;
    TTextNode* errorNode = nullptr;
    bool read = false;
    bool boolValue = false;
    double number = 0;
    unsigned hex = 0;
    const TSimValType type = value->GetValueType();
    switch (type) {
    case vttBool:
        read = IsTextNode(token) && TextToBool(NodeText(token), boolValue);
        break;
    case vttInt:
    case vttDouble:
    case vttObject:
        read = parser.QueryNumericValue(token, type, errorNode, unit, number,
                                        value->DefMeasure() ? ConvFamily(value->DefMeasure()) : 0);
        break;
    case vttCardinal:
        read = parser.QueryHexValue(token, hex);
        break;
    default:
        // Strings, texts, enumerations and sets cannot fail here; their setters check them in the
        // second switch.
        read = true;
        break;
    }

    if (!read) {
        TTextNode* bad = errorNode ? errorNode : token;
        bad->Include(naErroneous);
        Warning(Filled(QCoreApplication::translate("TEngDocument", "%1: Ciselna hodnota ocekavana, ale  «%2» nalezena."), node->GetName(),
                       NodeText(bad)),
                true, line);
        return;
    }

    if (unit != 0) {
        // A unit is refused when the value takes none, when it is unknown, or when it measures
        // something else, such as a mass given for a length. The number is kept and the value's
        // default unit used in its place; suNewtonPerMeters is replaced in the same way, but
        // without a warning.
        const bool refused = value->Family() == 0 || unit == ForeignUnit || ConvFamily(unit) != value->Family();
        if (refused) {
            if (unit != suNewtonPerMeters) {
                std::string message =
                    errorNode ? Filled(QCoreApplication::translate("TEngDocument", "%1: Ungültige Maßeinheit «%2»."), node->GetName(),
                                       NodeText(errorNode))
                              : Filled(QCoreApplication::translate("TEngDocument", "%1: Ungültige Maßeinheit."), node->GetName());
                if (value->DefMeasure() != 0)
                    message = Filled(QCoreApplication::translate("TEngDocument", "%1 Verwende Standard «%2» stattdessen."), message,
                                     ConvShortDescription(value->DefMeasure()));
                Warning(message, false, line);
            }
            if (errorNode)
                errorNode->Include(naErroneous);
            unit = value->DefMeasure();
        }
    } else {
        unit = value->DefMeasure();
    }

    // The setters may throw on content they do not accept, such as an unknown enumeration name.
    // Caught here, that costs one warning and the reading goes on with the next value.
    try {
        switch (type) {
        case vttBool:
            value->SetBoolVal(boolValue);
            break;
        case vttInt:
            value->SetIntVal(static_cast<int>(number));
            if (unit != 0)
                value->SetMeasure(unit);
            break;
        case vttDouble:
            value->SetDoubleVal(number);
            if (unit != 0)
                value->SetMeasure(unit);
            break;
        case vttCardinal:
            value->SetCardinalVal(hex);
            break;
        case vttString: {
            // A text without quotes is the whole word as written, even where
            // the tokenizer divided it (a folder named 2006 or 3D before a
            // "/"): taking only its first piece would lose the rest on saving.
            TTextNode* const last = LastOfWord(token);
            for (TTextNode* piece = token;; piece = piece->Next) {
                piece->Include(naString);
                if (piece == last)
                    break;
            }
            // Moves the reader to the word's last piece. Otherwise ReadObject would take the
            // remaining pieces as further values and shift the positions after them.
            while (parser.GetCurrent() != last && parser.GetNextNode()) {
            }
            value->SetStringVal(MakePascalStyleString(StripQuotes(TokensText(token, last), '"')));
            break;
        }
        case vttText: {
            TStrings lines;
            parser.QueryText(token, &lines);
            value->SetTextVal(&lines);
            break;
        }
        case vttEnum:
            token->Include(naEnumOrSet);
            value->SetEnumString(StripQuotes(NodeText(token), '"'));
            break;
        case vttSet:
            token->Include(naEnumOrSet);
            value->SetSetString(StripQuotes(NodeText(token), '"'));
            break;
        case vttObject:
            value->ChangeValue(&number, true, valueIndex, unit);
            break;
        case vttNone:
            break;
        }
    } catch (const std::exception& e) {
        token->Include(naErroneous);
        Warning(Filled(QCoreApplication::translate("TEngDocument", "%1: Ungültiges Element «%2»"), node->GetName(), e.what()), true, line);
    }
}

// Goes back from the look-ahead, the first token not yet consumed, over blanks and comments to the
// value's last token. For "12 m )" with the ")" ahead, that is the "m" if it is a token of its
// own. It does not go back past `first`.
TTextNode* TEngDocument::LastValueToken(TTextNode* first) const
{
    const TMSTSParser& parser = *FReading;
    TTextNode* node = parser.GetLookup() ? parser.GetLookup()->Prior : parser.Last();
    while (node && node != first && (IsSpaceNode(node) || IsCommentNode(node)))
        node = node->Prior;
    return node;
}

// Fills `node` from typed text by the same rules as a file and returns the warnings. The work runs
// in a scratch document, so the calling document's warnings and source map stay as they are.
std::vector<std::string> TEngDocument::ReadValuesFromText(TSimObjBase* node, const std::string& text)
{
    TDocManager manager;
    TEngDocument scratch(manager, HeadlessTemplate(), TValueReader{});
    TMSTSParser& parser = *scratch.Parser();
    // The tokenizer starts after a header line, which the text has not.
    const std::string bytes = std::string(SimFormat::HeaderLineBytes, ' ') + Utf16LeBytes(text + " )");
    parser.SetBuffer(bytes.data(), bytes.size());
    parser.ParseUnicode();
    // `bytes` is destroyed before `scratch`, so the parser must let go of the buffer first.
    parser.SetBuffer(nullptr, 0);
    parser.Reset();
    scratch.ReadObject(node, false);
    // A ")" in the text itself ends the block early: "1 ) 2" becomes "1 ) 2 )", and the 2 is
    // reported as surplus.
    if (TTextNode* rest = parser.GetNextNode())
        scratch.Warning(Filled(QCoreApplication::translate("TEngDocument", "Nalezena prebytecn  hodnota.  «%1»"), NodeText(rest)), true, 0);
    std::vector<std::string> warnings;
    for (int i = 0; i < scratch.FWarnings.Count(); ++i)
        warnings.push_back(scratch.FWarnings.Strings(i));
    scratch.FWarnings.Clear();
    return warnings;
}

// Needs the bytes as read, the spans that point into them and the snapshot to compare with.
// Documents of an OnlyRead template take no snapshot when reading, so their text cannot be kept.
bool TEngDocument::CanKeepText() const
{
    return Parser() && !FIsNew && !FSourceMap.Empty() && FSourceMap.HasSnapshot() && !Parser()->SourceBytes().empty();
}

// Throws instead of falling back to a complete rewrite; callers ask CanKeepText first. A wagon
// file passes null for the engine, so no engine part is made just for saving.
std::string TEngDocument::KeptText() const
{
    if (!CanKeepText())
        throw Exception(Format("%s: no read file whose text could be kept", GetFileName().c_str()));
    const TMSTSParser& parser = *Parser();
    TKeepingWriter writer(FSourceMap, parser.SourceBytes(), parser.BodyOffset(), parser.First());
    return writer.Text({FWagon.get(), IsEngineFile() ? Engine() : nullptr});
}

// The extension follows the vehicle's present type: "a/x.wag" becomes "a/x.eng" once the type is
// an engine. Case is ignored in the comparison, so "X.ENG" keeps its spelling.
std::string TEngDocument::DefaultSaveName() const
{
    fs::path path(GetFileName());
    const std::string wanted = IsEngineFile() ? ".eng" : ".wag";
    if (LowerAscii(path.extension().string()) != wanted)
        path.replace_extension(wanted);
    return path.string();
}

// An unchanged document is written just when a name is given. The order matters: the unread
// counts, the modified count and the file name change after the file is written, so a failed save
// leaves the document still modified under its old name.
void TEngDocument::Save(const std::string& fileName)
{
    if (Modified() == 0 && fileName.empty())
        return;
    const std::string target = fileName.empty() ? DefaultSaveName() : fileName;
    // An include file saved over itself is written only as it adds to the
    // file it includes: rewriting it would turn it into a complete vehicle
    // file of its own. Saved elsewhere, where the path it includes would not
    // lead, it becomes such a complete file.
    const bool overInclude = !FIncludedFile.empty() && DiskFileIdentity(target) == DiskFileIdentity(GetFileName());
    // Over an include file the text is kept whatever the save style says. Where the text cannot be
    // kept, the complete form is written.
    const bool keepText = (FSaveStyle == ssKeepText || overInclude) && CanKeepText();
    if (overInclude)
        for (const TSimObjBase* node : ClearedIncludedParameters())
            MessageResDlg(mtWarning, mbOK, "%s",
                          Filled(QCoreApplication::translate(
                                     "TEngDocument",
                                     "«%1» nastavuje jen vložený soubor «%2»; vkládající soubor ho nemůže vymazat, a tak zůstává."),
                                 node->GetName(), fs::path(FIncludedFile).filename().string())
                              .c_str());
    FState |= dsSaving;
    try {
        WriteFile(target, keepText, nullptr);
    } catch (...) {
        FState &= static_cast<TDocStates>(~dsSaving);
        throw;
    }
    // The document now stands for the file just written, so a read-only mark from the file it was
    // opened from no longer applies.
    FState &= static_cast<TDocStates>(~(dsSaving | dsReadOnly));
    // What could not be read is gone from the saved file; saving again loses nothing more.
    FUnreadErrors = 0;
    FUnreadRanges.clear();
    SetModified(0);
    FIsNew = false;
    SetFileName(target);
    // A save that joined a batch is not in place until the batch commits it;
    // batch savers are done with the document once it is saved.
    if (!TSaveBatch::Current())
        TokenizeSaved(target);
    UpdateCaption();
}

// With `memory` set, the bytes go into that string and `target` serves as the name. The document's
// own state is not touched, which lets SaveToMemory share this code.
void TEngDocument::WriteFile(const std::string& target, bool keepText, std::string* memory) const
{
    if (keepText) {
        // Built before the file object exists, so an exception from KeptText leaves the target as
        // it was.
        const std::string text = KeptText();
        TRawCfgFile file(target);
        file.SetMakeBackups(FSaveBackups);
        file.SetMemoryTarget(memory);
        file.Open();
        file.Write(text.data(), static_cast<unsigned>(text.size()));
        file.Close();
    } else {
        TUnicodeCfgFile file(target, 'D', '@', '0');
        file.SetMakeBackups(FSaveBackups);
        file.SetMemoryTarget(memory);
        file.Open();
        // The last argument is true just when an engine section follows the wagon's in the same
        // file.
        if (IsEngineFile()) {
            FWagon->Save(&file, 0, true);
            Engine()->Save(&file, 0, false);
        } else {
            FWagon->Save(&file, 0, false);
        }
        file.Close();
    }
}

// Leaves the modified count, file name and state as they are, so the document still counts as
// unsaved afterwards.
std::string TEngDocument::SaveToMemory() const
{
    std::string bytes;
    WriteFile(GetFileName(), FSaveStyle == ssKeepText && CanKeepText(), &bytes);
    return bytes;
}

// May ask two questions, about lights without states and about unread content; a "no" to either
// stops the save. It changes nothing itself, and Save does not call it, so the caller has to ask
// first.
bool TEngDocument::ConfirmSave(const std::string& fileName)
{
    // Saving an unchanged document under its own name writes nothing.
    if (Modified() == 0 && fileName.empty())
        return true;
    // A light without states is written, but the simulator shows nothing of it.
    if (const TLights* lights = FWagon->Lights()) {
        QStringList empty;
        for (int i = 0; i < lights->GetCount(); ++i)
            if (lights->GetItem(i)->States()->GetCount() == 0)
                empty << QString::fromStdString(lights->GetItem(i)->GetLightName());
        if (!empty.isEmpty()) {
            const std::string question = Filled(
                QCoreApplication::translate("TEngDocument", "Světla bez stavu simulátor neukáže: %1. Přesto uložit?"),
                empty.join(QStringLiteral(", ")).toStdString());
            if (MessageResDlg(mtWarning, mbYes | mbNo, "%s", question.c_str()) != mrYes)
                return false;
        }
    }
    // Keeping the text carries the unread parts over from the original bytes, so there is no loss
    // to ask about.
    if (FUnreadErrors == 0 || (FSaveStyle == ssKeepText && CanKeepText()))
        return true;
    const std::string question =
        Filled(QCoreApplication::translate("TEngDocument", "Soubor '%1' se nepodařilo přečíst celý: %2 řádků nebylo možno "
                                                           "přečíst (%3 chyb). Uložením se tento obsah ztratí. Přesto uložit?"),
               GetFileName(), UnreadLines(), FUnreadErrors);
    return MessageResDlg(mtWarning, mbYes | mbNo, "%s", question.c_str()) == mrYes;
}

// True means that the document may go, with its changes saved or given up; false keeps it open.
bool TEngDocument::CanClose()
{
    if (Modified() == 0)
        return true;
    const std::string name = GetFileName();
    if (GetReadOnly()) {
        const std::string text = Filled(
            QCoreApplication::translate("TEngDocument", "Byly zmeneny data '%1' souboru \"pouze pro ctení\". Ulozte pod jiným "
                                                        "názvem. Zvolíte li «Ignorovat», budou zmnny ztraceny."),
            name);
        const int answer = MessageResDlg(mtConfirmation, mbOK | mbIgnore, "%s", text.c_str());
        // Read-only files get no offer to save: OK returns to the document so that it can be saved
        // under another name, and Ignore gives the changes up.
        return answer == mrIgnore;
    }
    const std::string question = Filled(QCoreApplication::translate("TEngDocument", "Mají být změny v '%1' uloženy?"), name);
    const int answer = MessageResDlg(mtConfirmation, mbYes | mbNo | mbCancel, "%s", question.c_str());
    if (answer == mrNo)
        return true;
    // Cancel, or a "no" to one of ConfirmSave's questions, keeps the document open instead of
    // dropping its changes.
    if (answer != mrYes || !ConfirmSave(std::string()))
        return false;
    try {
        Save(std::string());
    } catch (const std::exception& e) {
        // A failed save must not lose the changes with the document.
        ShowException(e);
        return false;
    }
    return true;
}
