// The business subsystem's pages: the Money page and the year-end records.
import { registerPage } from '../core/shell/page-registry';
import { moneyPage } from './money-page/money-page';
import { yearEndPage } from './year-end/year-end-page';

registerPage('moneyPage', moneyPage);
registerPage('yearEndPage', yearEndPage);
