// Record trees to MS-NRBF streams and back, driven by the record field tables (nrbf_schema.h).
//
// Member types in the stream:
//   Int          primitive Int32, four bytes inside the object's record
//   Float        primitive Single, four bytes IEEE 754 inside the object's record (bit for bit)
//   Text         String: a string record at its first use, a reference to that record afterwards, or a
//                null record when unset
//   IntArray     primitive array Int32: a reference to a single-dimension Int32 primitive array record
//   TextArray    string array: a reference to a single-dimension string array record whose slots are
//                string records, references and null records (runs of nulls as multiple-null records)
//   RecordArray  class "<element class>[]" of the library: a reference to a single-dimension binary array
//                record of that class whose slots are references to class records, or nulls
// The first object of a class carries its metadata (class with members and types); later objects of it
// refer to that (class with id). Arrays and records are written once each, after the object that refers
// to them, breadth-first.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/nrbf.h"
#include "platform/nrbf_schema.h"

namespace tabula {

// The stream of the record tree under root: header (root id 1, header id -1, version 1.0), the library
// record (id 2), the root, everything it reaches, message end. Throws NrbfError when one record is
// reached from two places (the stream could not be read back: a save holds each record once).
std::vector<std::uint8_t> nrbf_write_records(const RecordInfo& info, const void* root, std::string_view library_name);
// The same into out, whose allocation is reused (a caller that saves often keeps one buffer). On an
// error out holds part of a stream.
void nrbf_write_records(const RecordInfo& info, const void* root, std::string_view library_name,
                        std::vector<std::uint8_t>& out);

// Bounds of reading records: those of the stream (NrbfLimits, whose max_bytes counts the records made
// as well, each at what it takes with its arrays and texts) and the longest text a record keeps.
struct NrbfReadLimits : NrbfLimits {
    std::uint32_t max_text_bytes = 0xFFFFFFFFu;
};

// Reads a stream whose root is a record of info's class in the named library into root, a record the
// caller made with its constructor. Members are matched by name: a member the stream lacks keeps its
// creation value, a member the class does not have is skipped, a member of another type refuses the
// stream. Texts come from texts when given (to be kept with nrbf_keep_texts once the records are
// accepted), else they are interned as read. Returns the bytes reading took by the count of the limits.
// Throws NrbfError, also when the stream is over the limits (then before the allocation that would go
// over them); root may then hold part of the stream and is to be dropped.
std::uint64_t nrbf_read_records(std::span<const std::uint8_t> data, const RecordInfo& info, std::string_view library_name,
                                void* root, StrPool* texts = nullptr, const NrbfReadLimits& limits = {});

// Interns the texts that records read with a pool hold, so that they outlive the pool.
void nrbf_keep_texts(const RecordInfo& info, void* root, StrPool& texts);

}  // namespace tabula
