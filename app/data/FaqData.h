#pragma once
#include "models/help/FaqItem.h"

// The App's built-in help: every category with every question, in display
// order.
const QList<FaqCategory> &faqCatalog();

// The categories with only the questions `role` may see; categories left
// empty are dropped.
QList<FaqCategory> faqForRole(const QString &role);
