#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

namespace viv::ui {

struct FoundRecovery;

enum class RecoveryChoice { Recover, Delete, Later };

// The question, with the time in local time as day/month/year and 24-hour time:
//   "Un dessin non enregistré du 16/12/2026 à 14:05 a été retrouvé. Le récupérer ?"
QString recoveryQuestion(const QDateTime& written);

// Asks what to do with a recovered picture: a modal box captioned "Vivurovad" with a question
// icon, the question above and the buttons "Récupérer" (the default, Enter), "Supprimer" and
// "Plus tard" (also Esc and closing the box, which must never lose the picture).
RecoveryChoice askAboutRecovery(QWidget* parent, const FoundRecovery& found);

}  // namespace viv::ui
