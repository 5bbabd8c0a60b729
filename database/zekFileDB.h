#pragma once

#include "foundation/zekString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class zekFile;

// Named tables of text records kept in plain files, written once in sequence and read back by
// record number. Each table is a header file of 16-byte entries (64-bit offset, 64-bit byte
// length, little-endian) and a detail file of the records' UTF-16LE texts. Both files live in
// the private temporary folder and only as long as the object: they are created empty when a
// table is first named and deleted by the destructor.
class zekFileDB {
public:
    // Tables in the private per-user temporary folder.
    zekFileDB();
    // Tables in the given folder; an empty folder refuses every table.
    explicit zekFileDB(const zekString& folder);
    virtual ~zekFileDB();

    zekFileDB(const zekFileDB&) = delete;
    zekFileDB& operator=(const zekFileDB&) = delete;

    // Records gathered for one write, their texts end to end: a writer appends each record's text
    // straight into it (no string of its own per record) and ends it.
    class RecordBatch {
    public:
        std::u16string& text() { return m_text; }
        void endRecord() { m_ends.push_back(m_text.size()); }
        std::size_t size() const { return m_ends.size(); }
        bool empty() const { return m_ends.empty(); }
        // Keeps the room, so that the next batch reuses it.
        void clear() {
            m_text.clear();
            m_ends.clear();
        }

    private:
        friend class zekFileDB;
        std::u16string m_text;
        std::vector<std::size_t> m_ends;
    };

    // True when the table exists afterwards; a name that exists (ignoring case) keeps its records.
    bool createTable(const zekString& name);
    // True when the record was stored; an empty text is refused.
    bool appendRecord(const zekString& name, const zekString& text);
    // Several records in one write; all are stored or none (an empty text refuses the batch).
    bool appendRecords(const zekString& name, const std::vector<zekString>& texts);
    bool appendBatch(const zekString& name, const RecordBatch& batch);
    // 0 for an unknown table.
    std::uint64_t getRecordCount(const zekString& name) const;
    // True when record n was read; the out text is left alone otherwise.
    bool readRecord(const zekString& name, std::int64_t n, zekString& text);
    // Forgets the records (the files keep their bytes); always true.
    bool clearTable(const zekString& name);

private:
    struct FileDBTable {
        zekString name;
        zekString headerPath;
        zekString detailPath;
        std::uint64_t recordCount = 0;
        std::uint64_t detailLength = 0;
        std::unique_ptr<zekFile> header;
        std::unique_ptr<zekFile> detail;
    };

    FileDBTable* findTable(const zekString& name);
    const FileDBTable* findTable(const zekString& name) const;

    zekString m_folder;
    std::vector<std::unique_ptr<FileDBTable>> m_tables;
};
