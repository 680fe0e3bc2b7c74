#include "job/EmitFiles.h"

#include "output/FileBytes.h"

#include <QFuture>
#include <QList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <exception>
#include <numeric>
#include <utility>
#include <vector>

namespace vorlan {

namespace {
// One part, encoded: its files, and the error that ended it after them, if any.
struct EncodedPart {
    std::vector<std::pair<QString, QByteArray>> files;
    std::exception_ptr error;
};
} // namespace

void EmitFiles(const FileList& files, const AnsiEncoder& encoder, FileSink& sink) {
    for (const QString& folder : files.Folders())
        sink.MakeFolder(folder);
    // Errors never leave the workers: they travel in the results, and surface in order.
    const auto build = [&](qsizetype part) {
        EncodedPart encoded;
        try {
            for (const GeneratedFile& file : files.BuildPart(part))
                encoded.files.emplace_back(file.path, FileBytes(file, encoder));
        } catch (...) {
            encoded.error = std::current_exception();
        }
        return encoded;
    };
    // The pool builds the parts of one window while this thread writes those of the window before,
    // each as soon as it is ready: only two windows of parts are ever held.
    QThreadPool builders;
    const qsizetype window = 2 * builders.maxThreadCount();
    const auto start = [&](qsizetype from) {
        QList<qsizetype> parts(std::min(window, files.PartCount() - from));
        std::iota(parts.begin(), parts.end(), from);
        return QtConcurrent::mapped(&builders, std::move(parts), build);
    };
    QFuture<EncodedPart> next = start(0);
    try {
        for (qsizetype from = 0; from < files.PartCount(); from += window) {
            const QFuture<EncodedPart> current = next;
            if (from + window < files.PartCount())
                next = start(from + window);
            for (int i = 0, count = int(std::min(window, files.PartCount() - from)); i < count; ++i) {
                const EncodedPart part = current.resultAt(i);
                for (const auto& [path, bytes] : part.files)
                    sink.Put(path, bytes);
                if (part.error)
                    std::rethrow_exception(part.error);
            }
        }
    } catch (...) {
        // The parts after a failure are not written; those already under way are left to end.
        next.cancel();
        throw;
    }
}

} // namespace vorlan
