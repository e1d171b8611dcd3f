// The volumes and markers of a course. Each volume answers to the player's collider alone.
#pragma once

#include "engine/core/Component.h"

class Task;

class CheckPoint : public engine::Component {
public:
    int checkPointID = 0;      // its place in the task's list, from 1
    float checkPointTime = 0;  // seconds gained

    void OnTriggerEnter(engine::Collider& other) override;
};

// Reports once in a run, when the player slides inside it.
class DriftZone : public engine::Component {
public:
    int checkPointID = 0;
    float checkPointTime = 0;
    int driftAngle = 0;  // as last reported, wherever that was
    bool IsOk = false;

    void OnCreate() override;
    void OnEnable() override { IsOk = false; }
    void OnTriggerStay(engine::Collider& other) override;
};

class Finish : public engine::Component {
public:
    bool taskReady = true;
    bool finishIsActive = false;  // armed by the lap's checkpoints

    void OnFinish() const;

    void OnEnable() override { taskReady = true; }
    void OnTriggerEnter(engine::Collider& other) override;
};

class TaskTriggerArea : public engine::Component {
public:
    bool carIsArea = false;

    bool CarIsArea() const { return carIsArea; }

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// An open-world event's marker, below its task. Driving into it offers the event.
class TaskStartPoint : public engine::Component {
public:
    engine::Ref<Task> task;
    // Both are optional and pulse; the icon also faces the player.
    engine::Ref<engine::Object> missionIcon, missionObj;
    float scale = 0;  // the pulse's phase

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// A marker with no behaviour.
class CarierEventStartPoint : public engine::Component {};
