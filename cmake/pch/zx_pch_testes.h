// Precompiled for the suites with widgets: the chart set, QtTest and the test
// frameworks; most suites reach the chart through the pages they open.
#pragma once
#include "zx_pch_grafico.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
