// The generic document store and the SQLite layer under it, on a real
// database file.
#include "Database.h"
#include "DocumentStore.h"
#include "Schema.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace kavelo::server;

class TestDocumentStore : public QObject
{
    Q_OBJECT

private:
    // The temporary folder lasts for the whole test object, so every test reopens the same docs.db
    // path inside it.
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<DocumentStore> m_store;

private slots:
    // The store goes before the database because it was built from a reference to *m_db and must
    // not outlive it. The old file is then deleted, so each test starts from an empty file and the
    // first ensureSchema call really creates the schema.
    void init()
    {
        m_store.reset();
        m_db.reset();
        QFile::remove(m_dir.filePath("docs.db"));
        m_db = std::make_unique<Database>(m_dir.filePath("docs.db").toStdString());
        QVERIFY(ensureSchema(*m_db));
        QVERIFY(!ensureSchema(*m_db));   // only a fresh database gets the schema
        m_store = std::make_unique<DocumentStore>(*m_db);
    }

    void createGetPatchRemove()
    {
        // The "id" key inside the data is dropped rather than stored. The last argument "nte"
        // becomes the start of the generated id, which the next line checks as "nte-".
        const Document created = m_store->create("notes", {"cmp-1", "bld-1", "usr-1"},
                                                  {{"title", "Hola"}, {"id", "ignored"}, {"count", 1}}, "nte");
        QVERIFY(QString::fromStdString(created.id).startsWith("nte-"));
        const auto read = m_store->get("notes", created.id);
        QVERIFY(read.has_value());
        QCOMPARE(read->data.value("title", ""), std::string("Hola"));
        QVERIFY(!read->data.contains("id"));
        // The stored data never holds "id", yet toJson puts the document's own id back at the top
        // level.
        QCOMPARE(read->toJson().value("id", ""), created.id);
        QCOMPARE(read->scope.buildingId.value_or(""), std::string("bld-1"));

        // A null removes a field, other fields merge; id cannot change.
        const auto patched = m_store->patch("notes", created.id, {{"count", nullptr}, {"body", "x"}, {"id", "other"}});
        QVERIFY(patched.has_value());
        QVERIFY(!patched->data.contains("count"));
        QCOMPARE(patched->data.value("body", ""), std::string("x"));
        // The document returned by patch equals what a fresh get reads, so the merge was written
        // and not only computed.
        QVERIFY(m_store->get("notes", created.id)->data == patched->data);
        QVERIFY(!m_store->patch("notes", "missing", {{"a", 1}}).has_value());

        // Same id in another collection is another document.
        QVERIFY(!m_store->get("other", created.id).has_value());
        QVERIFY(m_store->remove("notes", created.id));
        QVERIFY(!m_store->remove("notes", created.id));
        QVERIFY(!m_store->get("notes", created.id).has_value());
    }

    void putReplaces()
    {
        m_store->put("devices", "dev-1", {std::nullopt, std::nullopt, std::string("usr-1")}, {{"token", "a"}});
        // The second put on the same id replaces the whole record, owner included, rather than
        // merging. The old "token" field is gone and the collection still counts one document.
        m_store->put("devices", "dev-1", {std::nullopt, std::nullopt, std::string("usr-2")}, {{"platform", "IOS"}});
        const auto doc = m_store->get("devices", "dev-1");
        QCOMPARE(doc->scope.ownerId.value_or(""), std::string("usr-2"));
        QVERIFY(!doc->data.contains("token"));
        QCOMPARE(m_store->count("devices"), 1);
    }

    void filtersAndPages()
    {
        // Odd i (1 and 3) get usr-a and even i get usr-b. So building bld-1 with owner usr-a
        // counts 2, company cmp-1 counts 5, and the extra cmp-2 document brings the collection
        // total to 6.
        for (int i = 0; i < 5; ++i)
            m_store->create("visits", {"cmp-1", "bld-1", i % 2 ? "usr-a" : "usr-b"}, {{"n", i}});
        m_store->create("visits", {"cmp-2", "bld-9", "usr-a"}, {{"n", 99}});

        QCOMPARE(m_store->count("visits"), 6);
        QCOMPARE(m_store->count("visits", {"cmp-1", std::nullopt, std::nullopt}), 5);
        QCOMPARE(m_store->count("visits", {std::nullopt, "bld-1", "usr-a"}), 2);

        // Newest first, across pages without overlap.
        const DocumentScope building{std::nullopt, "bld-1", std::nullopt};
        // From the results, the page argument is {page number, page size}, counted from 1. Five
        // matches newest first give page 1 = n 4, 3 and page 3 = n 0.
        const DocumentPage first = m_store->page("visits", building, {1, 2});
        const DocumentPage third = m_store->page("visits", building, {3, 2});
        QCOMPARE(first.total, 5);
        QCOMPARE(first.items.size(), size_t(2));
        QCOMPARE(first.items[0].data.value("n", -1), 4);
        QCOMPARE(first.items[1].data.value("n", -1), 3);
        QCOMPARE(third.items.size(), size_t(1));
        QCOMPARE(third.items[0].data.value("n", -1), 0);
        // totalPages rounds up, so 5 items at 2 per page give 3 pages. Zero items still report one
        // page.
        QCOMPARE(pageJson(nlohmann::json::array(), first.total, {1, 2}).value("totalPages", 0), 3);
        QCOMPARE(pageJson(nlohmann::json::array(), 0, {1, 20}).value("totalPages", 0), 1);
    }

    void failedTransactionLeavesNothing()
    {
        // The lambda throws after create, so the transaction rolls the insert back and passes the
        // exception on to the caller.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_db->transaction([&] {
            m_store->create("notes", {}, {{"title", "a"}});
            throw std::runtime_error("stop");
        }));
        QCOMPARE(m_store->count("notes"), 0);
    }

    void parametersAreNotSql()
    {
        // The text would end a quoted SQL literal and start a second statement if it were spliced
        // into the query. Storing it and then matching it exactly as a scope value shows the
        // values travel as bound parameters.
        const std::string hostile = "x'); DROP TABLE documents; --";
        m_store->create("notes", {hostile, std::nullopt, std::nullopt}, {{"title", hostile}}, "nte");
        QCOMPARE(m_store->count("notes", {hostile, std::nullopt, std::nullopt}), 1);
        QCOMPARE(m_store->list("notes").front().data.value("title", ""), hostile);
    }
};

KAVELO_TEST_MAIN(TestDocumentStore)
#include "tst_document_store.moc"
