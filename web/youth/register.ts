// The youth subsystem's pages and services: the 4-H / FFA page, the record book, the worksheet and
// the person editor that Settings › People opens.
import { registerPage } from '../core/shell/page-registry';
import { registerService } from '../core/shell/service-registry';
import { appState } from '../core/store/records';
import { personForm } from './person-form';
import { recordBookPage } from './record-book/report-page';
import { youthPage } from './records-page/youth-page-draw';
import { worksheetPage } from './worksheet/worksheet-page';

registerService('personForm', (person) => personForm(appState, person));
registerPage('youthPage', youthPage);
registerPage('recordBookPage', recordBookPage);
registerPage('worksheetPage', worksheetPage);
