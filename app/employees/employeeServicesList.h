#pragma once

#include "foundation/zekString.h"

class zekComponent;
class zekGridMemory;

// The employee editor's list of the services an employee performs: one EmployeeService row per
// line. Adding and deleting write to the database at once, and change the list only after.

// The list's three read-only columns, without row numbers.
void setUpEmployeeServicesList(zekGridMemory& list);

// Empties the list; for a stored employee (a zekuid) lists the employee's rows with the name of
// each active service product (empty for one that is gone).
void fillEmployeeServices(zekGridMemory& list, const zekString& employeeId);

// "Add Service": picks an active service product and pairs it with the stored employee.
void addEmployeeService(zekComponent* owner, zekGridMemory& list, const zekString& employeeId);

// "Delete Service": deletes the selected pairing after a Yes to the question.
void deleteEmployeeService(zekComponent* owner, zekGridMemory& list);
