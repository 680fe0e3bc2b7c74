#pragma once

#include <QtGlobal>
#include <functional>

// Runs work(0) .. work(count - 1) on worker threads and writes the files they save in the order
// of the items, on the calling thread, as if the items had run one after another: a file that
// cannot be written stops the run there, and an item that throws has its earlier files written
// before its error passes on. Later items then write nothing. Items must not share state.
void ForEachInOrder(qsizetype count, const std::function<void(qsizetype)>& work);
