// The calculator buttons of the wagon's force edits: the brake force
// calculator of the maximum brake force and F = m · a for the handbrake and
// derailment forces. The result goes into the edit and from there the usual way.
#pragma once

class TFrmEngView;

// The maximum brake force edit's button; refuses while the mass is 0.
void OpenBrakeForceCalculator(TFrmEngView& view);
// A force edit's button: `defaultAccel` (m/s²) unless the edit and the mass give one.
void OpenForceCalculator(TFrmEngView& view, const char* editName, double defaultAccel);
