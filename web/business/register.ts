// The business subsystem's cards and services: the money form and the tax-line card of Settings.
import { registerCard } from '../core/shell/card-registry';
import { registerService } from '../core/shell/service-registry';
import { appState } from '../core/store/records';
import { moneyForm, type MoneyFormOptions } from './money/money-form';
import { taxLinesCard, wireTaxLinesCard } from './money/tax-lines-card';

registerService('moneyForm', (options) => moneyForm(options as MoneyFormOptions));
registerCard('settings', {
  key: 'taxLines',
  order: 19,
  parentOnly: true,
  html: taxLinesCard,
  wire: (root, redraw) => wireTaxLinesCard(root, () => appState, () => redraw('money')),
});
