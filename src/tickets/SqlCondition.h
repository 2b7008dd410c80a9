#pragma once

#include <QString>
#include <QVariantList>

class QSqlQuery;

namespace pabx {

// The condition part of a WHERE clause with its values, bound as positional parameters ("?")
// in the order they appear in the text.
struct SqlCondition {
    QString text;
    QVariantList values;

    // This condition followed by another one (its text and values appended).
    SqlCondition operator+(const SqlCondition& more) const {
        return {text + more.text, values + more.values};
    }
};

// Prepares the statement and binds the condition's values in order; false when the statement
// cannot be prepared.
bool prepareWithCondition(QSqlQuery& query, const QString& statement, const QVariantList& values);

} // namespace pabx
