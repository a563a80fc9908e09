// The health subsystem's pages, cards, services and hooks.
import { registerAnimalAction, registerAnimalCard, registerNoteHint } from '../animals';
import { localToday } from '../core/dates';
import { registerFixHooks } from '../core/fixes/fix-hooks';
import { esc } from '../core/kit/escape';
import { appState } from '../core/store/records';
import { registerCard } from '../core/shell/card-registry';
import { registerService } from '../core/shell/service-registry';
import { callLogPrompt, callsToLog, promptWhenVisible, wireCallsToLog } from './calls/call-log';
import { lateOrDueCount } from './care';
import { blankWithdrawalChecks } from './withdrawal/checks';
import { holdBadges } from './withdrawal/displays';
import { activeWithdrawals } from './withdrawal/holds';
import { isParentMode } from '../core/authority/parent-mode';
import { isHorse } from './horses/horse-list';
import { horsePapersSection } from './horses/papers-section';
import { wireHorsePapers } from './horses/horse-card-wiring';
import { boardStatementPage, horseCardPage, horseFormsPage, horsesPage, stallCardPage } from './horses/horse-pages';
import { registerPage } from '../core/shell/page-registry';
import { medicineSettingsCard } from './medicine/settings-card';
import { rulesPage } from './rules/rules-page';
import { termsGate } from './terms/terms-gate';
import { TERMS_VERSION } from './terms/terms-text';
import { trimDetailsRow } from './trims/animal-trim';
import { trimForm } from './trims/trim-form';
import { getsTrims, trimWord } from './trims/trim-rules';
import { trimsSettingsCard } from './trims/trim-settings';
import { longestWithdrawals } from './withdrawal/longest';
import { keptHoldToast, SHORTEN_NOTE } from './withdrawal/kept-hold';
import { healthCard } from './checks/health-card';
import { healthCheckForm } from './checks/health-check-form';
import { wireHealthCard, wireTreatmentsCard } from './checks/wire-health-sections';
import { treatmentForm } from './treatment/treatment-form';
import { treatmentHint } from './rules/treatment-hint';
import { treatmentsCard } from './treatment/treatments-card';
import { medicalPopup, medicalPreview, wireMedicalPreview } from './medical/medical-popup';
import { medicalSettingsShellCard } from './medical/medical-settings';

// The fix form has no withdrawal times: a fixed treatment keeps the longest of the versions it replaces.
registerFixHooks('treat', {
  beforeWrite: (data, versions) => Object.assign(data, longestWithdrawals([data, ...versions])),
  formNote: SHORTEN_NOTE,
  savedToast: keptHoldToast,
});

registerService('TERMS_VERSION', TERMS_VERSION);
registerService('holdBadges', holdBadges);
registerService('activeWithdrawals', activeWithdrawals);
registerService('blankWithdrawalChecks', blankWithdrawalChecks);
registerService('termsGate', termsGate);
registerService('rulesPage', rulesPage);
registerService('lateOrDueCount', lateOrDueCount);
registerCard('settings', trimsSettingsCard);
registerCard('settings', medicineSettingsCard);

// The animal page: the Details row of the last trim and the trim button.
registerAnimalCard('trimRow', {
  html: (unit) => {
    const row = trimDetailsRow(appState, unit, localToday());
    return row ? `<dt>${esc(row[0])}</dt><dd>${esc(row[1])}</dd>` : '';
  },
});
registerAnimalAction('aTrim', { open: (unit) => trimForm(unit), applies: getsTrims, label: (unit) => `✂ ${trimWord(unit.species)}` });

// The animal page: the horse care card of a horse.
registerAnimalCard('horse', {
  html: (unit) => (isHorse(unit) ? horsePapersSection(appState, unit, { parent: isParentMode(appState), today: localToday() }) : ''),
  wire: (root, unit) => wireHorsePapers(root, unit),
});

registerPage('horsesPage', horsesPage);
registerPage('horseCardPage', horseCardPage);
registerPage('stallCardPage', stallCardPage);
registerPage('horseFormsPage', horseFormsPage);
registerPage('boardStatementPage', boardStatementPage);
// The animal page: the treatment and health check buttons, and their two cards.
registerAnimalAction('aTreat', (unit) => treatmentForm(unit));

// The note dialog offers a treatment in place of a note that reads like one.
registerNoteHint({
  wire: (hint, unit, text) => treatmentHint(hint, text, (match) => {
    treatmentForm(unit, { hint: match, date: localToday(), text: text.value });
  }),
});
registerAnimalAction('aHealth', (unit) => healthCheckForm(unit));
registerAnimalCard('treatments', {
  html: (unit) => treatmentsCard(appState, unit, isParentMode(appState), localToday()),
  wire: (root) => wireTreatmentsCard(root),
});
registerAnimalCard('health', {
  html: (unit) => healthCard(appState, unit, localToday()),
  wire: (root, unit) => wireHealthCard(root, unit),
});

// Helpers' medical entries: the parent's pop-up, the home screen's line and the settings card.
registerService('medicalPopup', medicalPopup);
registerCard('settings', medicalSettingsShellCard);
registerCard('home', { key: 'medical', order: 40, parentOnly: true, html: (state) => medicalPreview(state), wire: (root) => wireMedicalPreview(root) });

// The call log: the question soon after a call, and the calls not yet logged in "Needs attention".
let callPromptStarted = false;
registerService('callLogPrompt', () => {
  if (!callPromptStarted) {
    callPromptStarted = true;
    promptWhenVisible();
  }
  callLogPrompt();
});
registerCard('home', { key: 'callsToLog', order: 40, html: () => callsToLog(), wire: (root) => wireCallsToLog(root) });
