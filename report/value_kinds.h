// Each kind of value, one row: how a single item prints it, how a table's
// field and a JSON value write it. Every writer takes a value's form from
// here, so a kind added to SunValueKind without its row does not compile.
#pragma once

#include "report/text_block.h"
#include "request/run_request.h"

struct ValueKindRow {
    SunValueKind kind;
    ItemKind item;  // how the value alone prints
    // The value of `index` as a table's field (the event happens).
    void (*field)(TextBlock& out, const RunRequest& request, const RunDay& run, int index);
    // The value of `index` as a JSON value: a time as its ISO local time.
    void (*json)(TextBlock& out, const RunDay& run, int index);
};

const ValueKindRow& reportValueKind(SunValueKind kind);
