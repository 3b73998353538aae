// On the real widgets, the Duplicate Special window's increment box comes back from its refusal
// with the whole text selected, so that what the user types next replaces it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "platform/qt/QtBackend.h"
#include "workspace/DupSpecialForm.h"

namespace {

// Runs `fn` on the modal widget of type T as soon as it is up (other than notThis).
template <class T>
void WhenModalUp(std::function<void(T*)> fn, QWidget* notThis = nullptr) {
  auto* poll = new QTimer();
  QObject::connect(poll, &QTimer::timeout, poll, [poll, fn, notThis] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible() || w == notThis) return;
    poll->stop();
    poll->deleteLater();
    fn(w);
  });
  poll->start(5);
}

TEST(RefusedIncrementSelection, RefusedTextComesBackSelected) {
  ui::qt::QtBackend q;
  ui::RouteCommonMessageBoxes();
  COMPDATA::OutputControl.ResultsLoaded = false;
  DupSpecialForm f(q);
  QString selected;
  bool refused = false;
  WhenModalUp<QWidget>([&](QWidget* window) {
    auto* combo = qobject_cast<QComboBox*>(q.widgetOf(f.CMB_Increment));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    combo->lineEdit()->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "abc");
    WhenModalUp<QMessageBox>([&](QMessageBox* box) {
      refused = box->text().contains(QStringLiteral("Increment values must be non-zero numbers."));
      box->accept();
    }, window);
    QTest::mouseClick(qobject_cast<QPushButton*>(q.widgetOf(f.BTN_OK)), Qt::LeftButton);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    selected = combo->lineEdit()->selectedText();
    QTest::mouseClick(qobject_cast<QPushButton*>(q.widgetOf(f.BTN_Cancel)), Qt::LeftButton);
  });
  f.ShowDupSpecial(nullptr);
  EXPECT_TRUE(refused);
  EXPECT_EQ(selected.toStdString(), "abc");
}

}  // namespace
