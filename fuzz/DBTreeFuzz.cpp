// DBTree.dat from fuzzed bytes. Findings: a crash, a sanitizer report, an exception other than
// VorlanError, or a tree that does not come back the same after being written and read again.

#include "app/DBTreeStore.h"
#include "model/VorlanError.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

bool SameTree(const QList<vorlan::ServerTreeNode>& a, const QList<vorlan::ServerTreeNode>& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype index = 0; index < a.size(); ++index) {
        if (a[index].data.Level != b[index].data.Level || a[index].data.Value != b[index].data.Value ||
            a[index].text != b[index].text || !SameTree(a[index].children, b[index].children))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QList<vorlan::ServerTreeNode> read;
    try {
        vorlan::ReadDBTree(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                           read);
    } catch (const vorlan::VorlanError&) {
        return 0;
    }
    QList<vorlan::ServerTreeNode> again;
    vorlan::ReadDBTree(vorlan::WriteDBTree(read), again);
    if (!SameTree(read, again))
        std::abort();
    return 0;
}
