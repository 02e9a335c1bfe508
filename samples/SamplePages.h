#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tavlo::samples {

// One page of the sample program: a QML file of pages/ and the fixture files
// its data comes from (files of fixtures/ here, else recorded answers of the
// fake service).
struct SamplePage {
    QString name;
    QString qmlFile;
    QStringList fixtures;
};

const QList<SamplePage>& samplePages();

} // namespace tavlo::samples
