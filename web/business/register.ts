// The business subsystem's pages, cards and services: the Money page and the year-end records, the
// money form, the tax-line card of Settings and the cost lines of an animal's details.
import { registerAnimalCard } from '../animals/page/slots';
import { localToday } from '../core/dates';
import { esc } from '../core/kit/escape';
import { registerCard } from '../core/shell/card-registry';
import { registerPage } from '../core/shell/page-registry';
import { registerService } from '../core/shell/service-registry';
import { appState } from '../core/store/records';
import { animalCostLines } from './money/animal-cost-lines';
import { moneyForm, type MoneyFormOptions } from './money/money-form';
import { taxLinesCard, wireTaxLinesCard } from './money/tax-lines-card';
import { moneyPage } from './money-page/money-page';
import { yearEndPage } from './year-end/year-end-page';

registerPage('moneyPage', moneyPage);
registerPage('yearEndPage', yearEndPage);
registerService('moneyForm', (options) => moneyForm(options as MoneyFormOptions));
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
