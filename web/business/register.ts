// The business subsystem's pages, cards, services and hooks: production, money, the year-end records
// and the monthly snapshot.
import { registerAddForm } from '../animals';
import { registerAnimalAction, registerAnimalCard } from '../animals';
import { localToday } from '../core/dates';
import { navigate } from '../core/shell/location';
import { isParentMode } from '../core/authority/parent-mode';
import { registerCard } from '../core/shell/card-registry';
import { registerPage } from '../core/shell/page-registry';
import { registerService } from '../core/shell/service-registry';
import { appendEvents, appState } from '../core/store/records';
import { printPage } from './print/wire-print-page';
import { snapshotRecord } from './production/make-snapshot';
import { productionPage } from './production/production-page';
import { snapshotNotice } from './production/snapshot-notice';
import { snapshotSeen } from './production/snapshot-seen';
import { eggsCard } from './production/cards/eggs-card';
import { hiveCard } from './production/cards/hive-card';
import { incubationCard } from './production/cards/incubation-card';
import { milkCard } from './production/cards/milk-card';
import { candleForm } from './production/forms/candle-form';
import { eggsForm } from './production/forms/eggs-form';
import { hatchForm } from './production/forms/hatch-form';
import { colonyEventForm, honeyHarvestForm, inspectionForm, miteCheckForm } from './production/forms/hive-forms';
import { maleInOutForm } from './production/forms/male-form';
import { milkForm } from './production/forms/milk-form';
import { setEggsForm } from './production/forms/set-eggs-form';
import { esc } from '../core/kit/escape';
import { animalCostLines } from './money/animal-cost-lines';
import { moneyForm, type MoneyFormOptions } from './money/money-form';
import { taxLinesCard, wireTaxLinesCard } from './money/tax-lines-card';
import { moneyPage } from './money-page/money-page';
import { yearEndPage } from './year-end/year-end-page';
import { setMeatBatchTable } from './production/production-markup';
import { meatBatchCard, wireMeatBatchCard } from './meat/meat-batch-card-wire';
import { meatBatchTable } from './meat/meat-batch-table';
import { newMeatBatchForm } from './meat/dialogs/new-batch-form';
import { makeMeatBatchForm } from './meat/dialogs/batch-dialogs';
import { batchProcessingForm } from './meat/dialogs/batch-processing-form';
import type { HandOver } from './processing/processing-model';
import type { Unit } from '../core/state/unit-types';
import { processingDayPage } from './processing/procday-page';
import { processingForm } from './processing/processing-form';
import { processingCard, toProcessorLine } from './processing/processing-card';
import { canProcess, openProcessingDay } from './processing/processing-model';
import { processingSettingsCard, wireProcessingSettings } from './processing/processing-settings';

const openAnimal = (uid: string | null): void => {
  if (uid) navigate('animal', uid);
};

// The animal page: the production cards, and the dialogs behind its buttons.
registerAnimalCard('eggs', { html: (unit) => eggsCard(appState, unit, localToday()) });
registerAnimalCard('milk', { html: (unit) => milkCard(appState, unit, localToday()) });
registerAnimalCard('incubation', { html: (unit) => incubationCard(appState, unit, localToday()) });
registerAnimalCard('hive', { html: (unit) => hiveCard(appState, unit) });
registerAnimalAction('aEggs', (unit) => eggsForm(unit));
registerAnimalAction('aMilk', (unit) => milkForm(unit));
registerAnimalAction('aMaleIn', (unit) => maleInOutForm(unit, 'male_in'));
registerAnimalAction('aMaleOut', (unit) => maleInOutForm(unit, 'male_out'));
registerAnimalAction('aSet', (unit) => setEggsForm(unit.species, unit, openAnimal));
registerAnimalAction('aCandle', (unit) => candleForm(unit));
registerAnimalAction('aHatch', (unit) => hatchForm(unit, openAnimal));
registerAnimalAction('aInspect', (unit) => inspectionForm(unit));
registerAnimalAction('aMites', (unit) => miteCheckForm(unit));
registerAnimalAction('aQueen', (unit) => colonyEventForm(unit));
registerAnimalAction('aHarvest', (unit) => honeyHarvestForm(unit));
// The Add page's "Set eggs".
registerAddForm('eggs', (species, opened) => setEggsForm(species, null, opened));

// The Production page and the monthly snapshot: the page, the timed job and the Today notice.
registerPage('productionPage', productionPage);
registerService('makeSnapshot', () => {
  const record = snapshotRecord(appState, localToday(), isParentMode(appState));
  return record ? appendEvents(record) : undefined;
});
registerCard('home', {
  key: 'snapshotNotice',
  order: 50,
  html: (state) => snapshotNotice(state, localToday(), snapshotSeen()),
});

// The Money page and the year-end records.
registerPage('moneyPage', moneyPage);
registerPage('yearEndPage', yearEndPage);

// The money form, the tax-line card of Settings and the cost lines of an animal's details.
registerService('moneyForm', moneyForm);
registerCard('settings', {
  key: 'taxLines',
  order: 19,
  parentOnly: true,
  html: taxLinesCard,
  wire: (root, redraw) => wireTaxLinesCard(root, () => appState, () => redraw('money')),
});

// The animal page shows these rows only on a parent-mode device.
registerAnimalCard('costRows', {
  html: (unit) => animalCostLines(appState, unit, localToday()).map((line) => `<dt>${esc(line.label)}</dt><dd>${line.html}</dd>`).join(''),
});

// Meat batches: the card of a batch, making a group a batch, the Add page's new batch, the
// batch processing dialog the checklist hands over to, and the Production page's table.
registerAnimalCard('batch', { html: meatBatchCard, wire: wireMeatBatchCard });
registerAnimalAction('aBatch', (unit) => makeMeatBatchForm(unit, localToday()));
registerAddForm('batch', (_species, opened) => newMeatBatchForm(opened, localToday()));
registerService('batchProcessingForm', (unit: Unit, prefill: unknown) => batchProcessingForm(unit, localToday(), prefill as HandOver | undefined));
setMeatBatchTable(meatBatchTable);

// Processing days: the checklist page, the single-animal dialog, the processed animal's card and the
// line of one going to a processor, the animal page's two buttons, and the Settings card.
registerPage('processingDayPage', processingDayPage);
registerService('processingForm', (unit: Unit, prefill: unknown) => processingForm(unit, localToday(), prefill as HandOver | undefined));
registerAnimalCard('processing', {
  html: (unit) => toProcessorLine(appState, unit, localToday()) + processingCard(appState, unit, localToday()),
});
registerAnimalAction('aPcl', {
  open: (unit) => navigate('procday', unit.uid),
  applies: (unit) => canProcess(unit) || (unit.batch !== undefined && unit.count > 0),
  label: (unit) => (openProcessingDay(appState, unit.uid) ? '✅ Processing checklist (open)' : '✅ Processing checklist'),
});
registerAnimalAction('aProc1', { open: (unit) => processingForm(unit, localToday()), applies: canProcess });
registerCard('settings', {
  key: 'processing',
  order: 9,
  parentOnly: true,
  html: processingSettingsCard,
  wire: (root, redraw) => wireProcessingSettings(root, () => redraw()),
});

// The printed animal records: what to print, its preview, the print dialog and the PDF.
registerPage('printPage', (shell) => printPage(shell));
