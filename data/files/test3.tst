Please ship 24 boxes of paper, 12 of envelopes, 6 of tape.
The order was placed on March 3 and is due by the 15th.
Our office is at 410 Elm Street, Suite 7, second floor.
Call us at 555-0142 from 9:00 to 5:30, Monday to Friday.
If a box is damaged, keep it and note the date it arrived.
We will send a new one at no cost; you need not return it.
Invoices are due within 30 days; a late fee of 2% applies.
Pay by check or card, and write the invoice number on it.
Questions? Write to the billing office, Room 118, any time.
Thank you for your order; we look forward to serving you.
