#pragma once

// "Custom Sensor": a sensor the photographer types in, by a name of its own, its width and height
// in millimetres and, optionally, its image width in pixels (for a circle of confusion from the
// pixels). OK refuses what cannot make a format, says why and puts the focus on that field.

#include "optics/CameraFormat.h"
#include "platform/dialog/Dialog.h"

class CustomSensorDlg : public CDialog
{
public:
    explicit CustomSensorDlg(CWnd* parent = nullptr);

    // The sensor typed in, after OK (DoModal returned IDOK).
    const optics::CameraFormat& Sensor() const { return m_sensor; }

protected:
    void OnOK() override;

private:
    // Says `message` and puts the focus on the field `id`.
    void Refuse(int id, std::string_view message);

    optics::CameraFormat m_sensor;
};
