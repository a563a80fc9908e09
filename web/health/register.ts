// The health subsystem's pages, cards, services and hooks.
import { registerFixHooks } from '../core/fixes/fix-hooks';
import { registerCard } from '../core/shell/card-registry';
import { registerService } from '../core/shell/service-registry';
import { farmTasks, taskState, type CareTask } from './care';
import { medicineSettingsCard } from './medicine/settings-card';
import { rulesPage } from './rules/rules-page';
import { termsGate } from './terms/terms-gate';
import { TERMS_VERSION } from './terms/terms-text';
import { trimsSettingsCard } from './trims/trim-settings';
import { longestWithdrawals } from './withdrawal/longest';

// The fix form has no withdrawal times: a fixed treatment keeps the longest of the versions it replaces.
registerFixHooks('treat', {
  beforeWrite: (data, versions) => Object.assign(data, longestWithdrawals([data, ...versions])),
});

registerService('TERMS_VERSION', TERMS_VERSION);
registerService('termsGate', termsGate);
registerService('rulesPage', rulesPage);
registerService('farmTasks', farmTasks);
registerService('taskState', (task, date) => taskState(task as CareTask, date));
registerCard('settings', trimsSettingsCard);
registerCard('settings', medicineSettingsCard);
