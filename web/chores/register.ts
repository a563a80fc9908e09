// The chores subsystem's pages, cards and services. The schedule and the counts are pure reads
// of the farm state, imported where they are used.
import { registerAnimalCard } from '../animals/page/slots';
import { localToday } from '../core/dates';
import { registerPage } from '../core/shell/page-registry';
import { service } from '../core/shell/service-registry';
import { appState } from '../core/store/records';
import { animalReminders } from '../health/care';
import { drawToday, taskRowContext } from './today/draw-today';
import { taskRow } from './today/task-row';
import { wireTaskRows } from './today/wire-task-rows';

registerPage('todayPage', drawToday);

// The animal page's Reminders card: the animal's open reminders, each as the Today page's row.
registerAnimalCard('reminders', {
  html: (unit) => {
    const today = localToday();
    const alerts = service('taskAlertsDialog') !== undefined;
    return animalReminders(appState, unit, today).map((task) => taskRow(appState, [task], today, { alerts })).join('');
  },
  wire: (root) => wireTaskRows(root, taskRowContext),
});
