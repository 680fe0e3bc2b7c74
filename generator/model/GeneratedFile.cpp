/*
 * Add wraps a ready file in a part that returns just that file. BuildAll runs the parts one by one
 * and keeps their files in part order.
 */
#include "model/GeneratedFile.h"

namespace vorlan {

void FileList::Add(GeneratedFile file) {
    AddPart([file = std::move(file)] { return GeneratedFiles{file}; });
}

GeneratedFiles FileList::BuildAll() const {
    GeneratedFiles files;
    for (const Part& part : FParts)
        for (GeneratedFile& file : part())
            files.push_back(std::move(file));
    return files;
}

} // namespace vorlan
