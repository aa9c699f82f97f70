#include "clrmamepro_dat.h"

#include <QCoreApplication>

namespace {

bool isHexText(const QByteArray& text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return !text.isEmpty();
}

// Words, quoted strings and parentheses, with the line each starts on.
class Tokens {
public:
    explicit Tokens(const QByteArray& content) : text_(content) {}

    enum class Kind { End, Open, Close, Word };

    // The next token; a quoted string is a word without its quotes. False
    // for a string that never ends.
    bool next(Kind& kind, QByteArray& word)
    {
        skipSpace();
        line = line_;
        if (pos_ >= text_.size()) {
            kind = Kind::End;
            return true;
        }
        const char c = text_[pos_];
        if (c == '(' || c == ')') {
            ++pos_;
            kind = c == '(' ? Kind::Open : Kind::Close;
            return true;
        }
        kind = Kind::Word;
        if (c == '"') {
            const int end = text_.indexOf('"', pos_ + 1);
            const int newline = text_.indexOf('\n', pos_ + 1);
            if (end < 0 || (newline >= 0 && newline < end))
                return false;
            word = text_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return true;
        }
        const int start = pos_;
        while (pos_ < text_.size() && !isSpace(text_[pos_]) && text_[pos_] != '(' && text_[pos_] != ')')
            ++pos_;
        word = text_.mid(start, pos_ - start);
        return true;
    }

    int line = 1;

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void skipSpace()
    {
        while (pos_ < text_.size() && isSpace(text_[pos_])) {
            if (text_[pos_] == '\n')
                ++line_;
            ++pos_;
        }
    }

    const QByteArray& text_;
    int pos_ = 0;
    int line_ = 1;
};

class Parser {
public:
    explicit Parser(const QByteArray& content) : tokens_(content) {}

    bool parse(QVector<DatGame>& games)
    {
        for (;;) {
            Tokens::Kind kind;
            QByteArray word;
            if (!next(kind, word))
                return false;
            if (kind == Tokens::Kind::End)
                break;
            if (kind != Tokens::Kind::Word)
                return fail(
                    QCoreApplication::translate("MainTab", "expected the name of a block, such as game"));
            if (!expectOpen(word))
                return false;
            if (word == "game" || word == "machine" || word == "resource") {
                DatGame game;
                if (!readGame(game))
                    return false;
                if (game.name.isEmpty())
                    return fail(QCoreApplication::translate("MainTab", "a game without a name"));
                games.append(game);
            } else if (!skipBlock()) {
                return false;
            } else if (word == "clrmamepro") {
                sawHeader_ = true;
            }
        }
        if (!sawHeader_ && games.isEmpty())
            return fail(QCoreApplication::translate(
                "MainTab", "not a DAT file: it holds neither a clrmamepro header nor a game"));
        return true;
    }

    QString reason;
    int line() const { return tokens_.line; }

private:
    bool fail(const QString& why)
    {
        reason = why;
        return false;
    }

    bool next(Tokens::Kind& kind, QByteArray& word)
    {
        if (!tokens_.next(kind, word))
            return fail(
                QCoreApplication::translate("MainTab", "a quoted text that does not end on its line"));
        return true;
    }

    bool expectOpen(const QByteArray& after)
    {
        Tokens::Kind kind;
        QByteArray word;
        if (!next(kind, word))
            return false;
        if (kind != Tokens::Kind::Open)
            return fail(QCoreApplication::translate("MainTab", "expected \"(\" after %1")
                            .arg(QString::fromUtf8(after)));
        return true;
    }

    // The value after a key inside a block.
    bool value(const QByteArray& key, QByteArray& word)
    {
        Tokens::Kind kind;
        if (!next(kind, word))
            return false;
        if (kind != Tokens::Kind::Word)
            return fail(
                QCoreApplication::translate("MainTab", "%1 without a value").arg(QString::fromUtf8(key)));
        return true;
    }

    // Skips to the end of a block whose "(" has been read.
    bool skipBlock()
    {
        int depth = 1;
        while (depth > 0) {
            Tokens::Kind kind;
            QByteArray word;
            if (!next(kind, word))
                return false;
            if (kind == Tokens::Kind::End)
                return fail(QCoreApplication::translate("MainTab", "the file ends inside a block"));
            depth += kind == Tokens::Kind::Open ? 1 : kind == Tokens::Kind::Close ? -1 : 0;
        }
        return true;
    }

    bool readGame(DatGame& game)
    {
        for (;;) {
            Tokens::Kind kind;
            QByteArray key;
            if (!next(kind, key))
                return false;
            if (kind == Tokens::Kind::Close)
                return true;
            if (kind != Tokens::Kind::Word)
                return fail(kind == Tokens::Kind::End
                                ? QCoreApplication::translate("MainTab", "the file ends inside a game")
                                : QCoreApplication::translate("MainTab", "expected a key inside a game"));
            if (key == "rom") {
                if (!expectOpen(key))
                    return false;
                DatRom rom;
                bool skip = false;
                if (!readRom(rom, skip))
                    return false;
                if (!skip)
                    game.roms.append(rom);
                continue;
            }
            // Keys this reader has no use for may hold blocks of their own.
            QByteArray text;
            if (!next(kind, text))
                return false;
            if (kind == Tokens::Kind::Open) {
                if (!skipBlock())
                    return false;
                continue;
            }
            if (kind != Tokens::Kind::Word)
                return fail(
                    QCoreApplication::translate("MainTab", "%1 without a value").arg(QString::fromUtf8(key)));
            const QString value = QString::fromUtf8(text).simplified();
            if (key == "name")
                game.name = value;
            else if (key == "description")
                game.description = value;
            else if (key == "year")
                game.year = value;
            else if (key == "publisher" || (key == "manufacturer" && game.publisher.isEmpty()))
                game.publisher = value;
        }
    }

    bool readRom(DatRom& rom, bool& skip)
    {
        bool hasSize = false;
        bool hasCrc = false;
        for (;;) {
            Tokens::Kind kind;
            QByteArray key;
            if (!next(kind, key))
                return false;
            if (kind == Tokens::Kind::Close)
                break;
            if (kind != Tokens::Kind::Word)
                return fail(kind == Tokens::Kind::End
                                ? QCoreApplication::translate("MainTab", "the file ends inside a rom")
                                : QCoreApplication::translate("MainTab", "expected a key inside a rom"));
            QByteArray text;
            if (!value(key, text))
                return false;
            if (key == "name") {
                rom.name = QString::fromUtf8(text);
            } else if (key == "size") {
                bool ok = false;
                rom.size = text.toLongLong(&ok);
                if (!ok || rom.size < 0)
                    return fail(QCoreApplication::translate("MainTab",
                                                            "the size of rom \"%1\" is not a number of bytes")
                                    .arg(rom.name));
                hasSize = true;
            } else if (key == "crc") {
                bool ok = false;
                rom.crc = text.toUInt(&ok, 16);
                if (!ok || text.size() > 8 || !isHexText(text))
                    return fail(
                        QCoreApplication::translate("MainTab", "the crc of rom \"%1\" is not a CRC-32 in hex")
                            .arg(rom.name));
                hasCrc = true;
            } else if (key == "sha1") {
                if (text.size() != 40 || !isHexText(text))
                    return fail(
                        QCoreApplication::translate("MainTab", "the sha1 of rom \"%1\" is not a SHA-1 in hex")
                            .arg(rom.name));
                rom.sha1 = text.toLower();
            } else if (key == "flags" || key == "status") {
                skip = skip || text == "nodump";
                rom.badDump = rom.badDump || text == "baddump";
            }
        }
        if (skip)
            return true;
        if (!hasSize || !hasCrc)
            return fail(QCoreApplication::translate("MainTab", "a rom without its %1")
                            .arg(hasSize ? QStringLiteral("crc") : QStringLiteral("size")));
        return true;
    }

    Tokens tokens_;
    bool sawHeader_ = false;
};

}  // namespace

namespace {

QByteArray withoutByteOrderMark(const QByteArray& content)
{
    return content.startsWith("\xEF\xBB\xBF") ? content.mid(3) : content;
}

}  // namespace

bool looksLikeClrmameproDat(const QByteArray& content)
{
    for (char c : withoutByteOrderMark(content)) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c != '<';
    }
    return false;
}

bool readClrmameproDat(const QByteArray& content, QVector<DatGame>& games, QString& reason, int& line)
{
    const QByteArray text = withoutByteOrderMark(content);
    Parser parser(text);
    QVector<DatGame> read;
    if (!parser.parse(read)) {
        reason = parser.reason;
        line = parser.line();
        return false;
    }
    games = read;
    return true;
}
