#pragma once

#include "files/file_layer.h"
#include "grouping/grouping_choices.h"
#include "grouping/tables.h"
#include "window/message_boxes.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QObject;

// The choices file of the window's ANL file. Once told where it is, every
// change of the tables' grouping is written there (atomically, after the
// handler that made it has returned); choices that are what was saved or
// restored last are not written again, so that only a change is saved.
class ChoicesKeeper {
public:
    // The grouping of tables, saved through files' layer; messages asks
    // whether to restore; the delayed save runs in context's thread.
    ChoicesKeeper(const Tables& tables, MessageBoxes& messages,
                  std::function<std::unique_ptr<FileLayer>()> files, QObject* context);

    // Keeps the choices at path from now on ("" keeps none), and offers
    // those at offered on opening ("" offers none); the tables' choices now
    // count as saved, and the hash saved with them is that of the tables'
    // ANL file, read again.
    void keepAt(const std::string& path, const std::string& offered);
    const std::string& path() const { return m_path; }

    // After the running handler has returned: the tables' choices are
    // written when they differ from the ones saved last.
    void changed();
    // Writes the tables' choices now, changed or not.
    void saveNow();
    // Writes now the save that changed() left pending, if the choices still
    // differ from the ones saved last: before the tables change hands.
    void settle();
    // Told the sentence of a save that failed.
    std::function<void(const QString& failure)> onSaveFailed;

    // What to restore on opening, and the status line's sentence for it.
    struct Restoring {
        GroupingChoices choices;
        QString done;
    };
    // On opening: when the choices file is there, asks whether to restore
    // it (saying when it was made and whether on this same ANL file) and
    // gives it when the answer is yes. A file that is no choices file is
    // not used, and failure says why ("The saved grouping is not used: ...").
    std::optional<Restoring> offer(QString& failure);
    // The choices the tables hold now count as saved (after a restore).
    void restored();

private:
    const Tables& m_tables;
    MessageBoxes& m_messages;
    std::function<std::unique_ptr<FileLayer>()> m_files;
    QObject* m_context;
    std::string m_path;
    std::string m_offered;
    std::string m_anlHash;
    std::optional<GroupingChoices> m_saved;
    bool m_pending = false;

    // The SHA-256 of the ANL file in hexadecimal, computed once.
    const std::string& anlHash();
    void save();
};
