#include "naming/PascalIdent.h"

#include <QSet>

namespace vorlan::PascalIdent {

namespace {
bool IsIdentStart(QChar c) {
    return c.isLetter() || c == u'_';
}

bool IsIdentPart(QChar c) {
    return IsIdentStart(c) || c.isDigit();
}

bool Taken(const QString& ident, const QSet<QString>& taken) {
    return taken.contains(Folded(ident));
}
} // namespace

QString Folded(const QString& ident) {
    return ident.toCaseFolded();
}

QString Ident(const QString& name) {
    QString ident = name;
    for (QChar& c : ident)
        if (!IsIdentPart(c))
            c = u'_';
    if (ident.isEmpty() || !IsIdentStart(ident[0]))
        ident.prepend(u'_');
    return ident;
}

bool IsReservedWord(const QString& word) {
    // Delphi's reserved words, the class visibility directives (a property of that name would
    // open a section), and the words Free Pascal reserves beyond them in Delphi mode.
    static const QSet<QString> words = [] {
        const char* const list[] = {"and",
                                    "array",
                                    "as",
                                    "asm",
                                    "begin",
                                    "case",
                                    "class",
                                    "const",
                                    "constructor",
                                    "destructor",
                                    "dispinterface",
                                    "div",
                                    "do",
                                    "downto",
                                    "else",
                                    "end",
                                    "except",
                                    "exports",
                                    "file",
                                    "finalization",
                                    "finally",
                                    "for",
                                    "function",
                                    "goto",
                                    "if",
                                    "implementation",
                                    "in",
                                    "inherited",
                                    "initialization",
                                    "inline",
                                    "interface",
                                    "is",
                                    "label",
                                    "library",
                                    "mod",
                                    "nil",
                                    "not",
                                    "object",
                                    "of",
                                    "or",
                                    "out",
                                    "packed",
                                    "procedure",
                                    "program",
                                    "property",
                                    "raise",
                                    "record",
                                    "repeat",
                                    "resourcestring",
                                    "set",
                                    "shl",
                                    "shr",
                                    "string",
                                    "then",
                                    "threadvar",
                                    "to",
                                    "try",
                                    "type",
                                    "unit",
                                    "until",
                                    "uses",
                                    "var",
                                    "while",
                                    "with",
                                    "xor",
                                    "private",
                                    "protected",
                                    "public",
                                    "published",
                                    "automated",
                                    "strict",
                                    "operator",
                                    "on",
                                    "self"};
        QSet<QString> set;
        for (const char* item : list)
            set.insert(QLatin1String(item));
        return set;
    }();
    return words.contains(word.toLower());
}

QString Standalone(const QString& ident) {
    return IsReservedWord(ident) ? u'&' + ident : ident;
}

QString Unique(const QString& ident, const QSet<QString>& taken) {
    return Unique(ident, [&taken](const QString& candidate) { return Taken(candidate, taken); });
}

QString Unique(const QString& ident, const std::function<bool(const QString&)>& taken) {
    if (!taken(ident))
        return ident;
    for (int n = 2;; ++n) {
        const QString numbered = ident + QStringLiteral("_%1").arg(n);
        if (!taken(numbered))
            return numbered;
    }
}

} // namespace vorlan::PascalIdent
